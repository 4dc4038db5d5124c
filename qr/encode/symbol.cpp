#include "qr/encode/symbol.h"

#include <cstring>
#include <string>

#include "qr/encode/encoder.h"
#include "qr/encode/mask_search.h"
#include "qr/encode/segments.h"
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

// Builds the value; the only code that writes a symbol's fields.
struct 符号制作 {
    static 二维码符号 制作(const 二维码类& 记录, 纠错等级 等级, std::vector<数据段> 段, bool 有ECI,
                           掩码搜索结果&& 掩码) {
        二维码符号 s;
        s.版本号_ = 记录.取版本号();
        s.边长_ = 掩码.边长;
        s.掩码_ = 掩码.掩码;
        s.等级_ = 等级;
        s.段_ = std::move(段);
        s.有ECI_ = 有ECI;
        s.数据码字数_ = 记录.取数据字节数();
        s.容错码字数_ = 记录.取容错字节数();
        s.块数_ = 记录.取RS块数();
        s.模块_ = std::move(掩码.模块);
        return s;
    }
};

namespace {

constexpr int32_t ECI模式位 = 0b0111, UTF8指示符 = 26;

// A segmentation with the version it needs, filled into the record by the encoder's own
// version choice (its margin, its report for a content too long).
struct 选定 {
    std::vector<段范围> 段;
    bool 有ECI = false;
};

选定 选择版本(std::string_view 内容, const 容错级别类& 级别, const 编码选项& 选项, bool 分段, 二维码类& 记录) {
    const 编码类 编码器;
    for (int32_t 组 = 0;; ++组) {
        选定 结果{分段 ? 计算最优分段(内容, 组) : 单段(内容), false};
        for (const 段范围& d : 结果.段) 结果.有ECI |= 选项.声明UTF8 && d.模式 == 数据模式::字节;
        const int64_t 位数 = 计算分段位数(结果.段, 组) + (结果.有ECI ? 12 : 0);
        // The margin of 3 bytes covers the first segment's header, as for one segment.
        const int64_t 首头 = 4 + 取计数位宽(结果.段.front().模式, 组);
        const auto 字节数 = static_cast<int32_t>((位数 - 首头 + 7) / 8);
        编码器.初始化二维码(字节数, 级别, 取模式对象(结果.段.front().模式), 记录);
        // Wider count fields only add bits, so a version below this group cannot fit.
        if (组 == 2 || 取版本组(记录.取版本号()) <= 组) return 结果;
    }
}

二维码符号 按选项生成(std::string_view 内容, 纠错等级 等级, const 容错级别类& 级别, const 编码选项& 选项) {
    const 编码类 编码器;
    编码器.检查长度上限(内容.size());
    编码器.检查UTF8(内容);
    二维码类 记录;
    选定 结果 = 选择版本(内容, 级别, 选项, 选项.分段优化, 记录);
    if (选项.分段优化) {
        // Never larger than the one-segment symbol: the margin may round the other way.
        二维码类 单段记录;
        选定 单 = 选择版本(内容, 级别, 选项, false, 单段记录);
        if (单段记录.取版本号() < 记录.取版本号()) 结果 = std::move(单), 记录 = 单段记录;
    }
    位向量类 位, 最终位;
    if (结果.有ECI) {
        位.追加数值位(ECI模式位, 4);
        位.追加数值位(UTF8指示符, 8);
    }
    追加分段(内容, 结果.段, 取版本组(记录.取版本号()), 位);
    编码器.结束数据位(记录.取数据字节数(), 位);
    编码器.交错容错字节(位, 记录.取总字节数(), 记录.取数据字节数(), 记录.取RS块数(), 最终位);
    std::vector<数据段> 段;
    for (const 段范围& d : 结果.段) 段.push_back({d.模式, static_cast<int32_t>(d.长度)});
    return 符号制作::制作(记录, 等级, std::move(段), 结果.有ECI, 搜索掩码(最终位, 级别, 记录.取版本号()));
}

}  // namespace

二维码符号 生成符号(std::string_view 内容, 纠错等级 等级, const 编码选项& 选项) {
    if (是空白内容(内容)) 抛出异常({"二维码模块", "编码", "没有编码内容"}, 异常类别::空白内容);
    const auto 序号 = static_cast<int32_t>(等级);
    if (序号 < 1 || 序号 > 4) 抛出异常({"二维码模块", "生成符号", "容错等级无效，当前序号：" + std::to_string(序号)});
    const 容错级别类& 级别 = 取固定表集().级别.列表[static_cast<size_t>(序号 - 1)];
    if (选项.分段优化 || 选项.声明UTF8) return 按选项生成(内容, 等级, 级别, 选项);
    二维码类 记录;
    const 位向量类 最终位 = 编码类().生成码字(std::string(内容), 级别, 记录);
    // Digits and alphanumeric characters are one byte each, and byte mode counts bytes.
    std::vector<数据段> 段{{static_cast<数据模式>(记录.取模式().取模式位()), static_cast<int32_t>(内容.size())}};
    return 符号制作::制作(记录, 等级, std::move(段), false, 搜索掩码(最终位, 级别, 记录.取版本号()));
}

}  // namespace qr
