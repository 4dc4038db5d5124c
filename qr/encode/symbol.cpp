#include "qr/encode/symbol.h"

#include <cstring>
#include <string>

#include "qr/encode/encoder.h"
#include "qr/model/frame.h"
#include "qr/model/module.h"

namespace qr {

namespace {
constexpr std::string_view 全角空格 = "\xE3\x80\x80";  // U+3000
}  // namespace

std::optional<纠错等级> 解析纠错等级(std::string_view 字母) {
    if (字母.size() != 1) return std::nullopt;
    switch (字母[0]) {
        case 'L': case 'l': return 纠错等级::L;
        case 'M': case 'm': return 纠错等级::M;
        case 'Q': case 'q': return 纠错等级::Q;
        case 'H': case 'h': return 纠错等级::H;
        default: return std::nullopt;
    }
}

char 取等级字母(纠错等级 等级) { return "?LMQH"[static_cast<int>(等级) & 7]; }

const char* 取模式名称(数据模式 模式) {
    switch (模式) {
        case 数据模式::数字: return "数字";
        case 数据模式::字母数字: return "字母数字";
        case 数据模式::字节: break;
    }
    return "字节";
}

bool 是空白内容(std::string_view 内容) {
    for (size_t i = 0; i < 内容.size();) {
        if (内容[i] == ' ') ++i;
        else if (内容.substr(i, 全角空格.size()) == 全角空格) i += 全角空格.size();
        else return false;
    }
    return true;
}

// Builds the value from the encoder's record; the only code that writes a symbol's fields.
struct 符号制作 {
    static 二维码符号 从记录(const 二维码类& 记录, 纠错等级 等级, std::string_view 内容) {
        二维码符号 s;
        s.版本号_ = 记录.取版本号();
        s.边长_ = 记录.取矩阵宽度();
        s.掩码_ = 记录.取掩码图案();
        s.等级_ = 等级;
        const auto 模式 = static_cast<数据模式>(记录.取模式().取模式位());
        // Digits and alphanumeric characters are one byte each, and byte mode counts bytes.
        s.段_ = {{模式, static_cast<int32_t>(内容.size())}};
        s.数据码字数_ = 记录.取数据字节数();
        s.容错码字数_ = 记录.取容错字节数();
        s.块数_ = 记录.取RS块数();
        const 字节矩阵类& 矩阵 = 记录.矩阵视图();
        const auto 边 = static_cast<size_t>(s.边长_);
        s.模块_.resize(边 * 边);
        for (size_t y = 0; y < 边; ++y) std::memcpy(s.模块_.data() + y * 边, 矩阵.行(static_cast<int32_t>(y)), 边);
        return s;
    }
};

二维码符号 生成符号(std::string_view 内容, 纠错等级 等级) {
    if (是空白内容(内容)) 抛出异常({"二维码模块", "编码", "没有编码内容"}, 异常类别::空白内容);
    const auto 序号 = static_cast<int32_t>(等级);
    if (序号 < 1 || 序号 > 4) 抛出异常({"二维码模块", "生成符号", "容错等级无效，当前序号：" + std::to_string(序号)});
    二维码类 记录;
    编码类().编码(std::string(内容), 取固定表集().级别.列表[static_cast<size_t>(序号 - 1)], 记录);
    return 符号制作::从记录(记录, 等级, 内容);
}

}  // namespace qr
