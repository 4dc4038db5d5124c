// The sink on a std::ostream, in a file of its own: a program that never writes to a stream
// then links none of the streams library and its locales, which a static C++ runtime would
// otherwise carry into every start-up (relocations, page faults).
#include <ostream>

#include "qr/model/frame.h"
#include "qr/write/write.h"

namespace qr {

输出汇::输出汇(std::ostream& 流)
    : 回调_([&流](const uint8_t* 字节, size_t 个数) {
          流.write(reinterpret_cast<const char*>(字节), static_cast<std::streamsize>(个数));
          if (!流) 抛出异常({"二维码写出", "输出汇", "输出流写入失败"}, 异常类别::写出失败);
      }) {}

}  // namespace qr
