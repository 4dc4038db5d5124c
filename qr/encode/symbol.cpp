#include "qr/encode/symbol.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>

#include "qr/encode/encoder.h"
#include "qr/encode/mask_search.h"
#include "qr/encode/micro.h"
#include "qr/encode/segment.h"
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

namespace {

// Each mode's names, in the record's words and in English; byte mode for anything else.
struct 模式名 {
    数据模式 模式;
    const char* 名称;
    const char* 英文名;
};
constexpr 模式名 模式名表[] = {
    {数据模式::数字, "数字", "numeric"},          {数据模式::字母数字, "字母数字", "alphanumeric"},
    {数据模式::结构链接, "结构链接", "structured-append"}, {数据模式::字节, "字节", "byte"},
    {数据模式::ECI, "ECI", "eci"},                {数据模式::日本汉字, "日本汉字", "kanji"},
    {数据模式::中国汉字, "中国汉字", "hanzi"},
};

const 模式名& 查模式名(数据模式 模式) {
    for (const 模式名& 项 : 模式名表)
        if (项.模式 == 模式) return 项;
    return 模式名表[3];
}

}  // namespace

const char* 取模式名称(数据模式 模式) { return 查模式名(模式).名称; }
const char* 取模式英文名(数据模式 模式) { return 查模式名(模式).英文名; }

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
    static 二维码符号 制作(符号规格&& 规格, 掩码搜索结果&& 掩码) {
        二维码符号 s;
        s.版本号_ = 规格.版本号;
        s.微型_ = 规格.微型;
        s.边长_ = 掩码.边长;
        s.掩码_ = 掩码.掩码;
        s.等级_ = 规格.等级;
        s.段_ = std::move(规格.段);
        s.ECI_ = 规格.ECI;
        s.链接序号_ = 规格.链接序号;
        s.链接总数_ = 规格.链接总数;
        s.链接校验_ = 规格.链接校验;
        s.数据码字数_ = 规格.数据码字数;
        s.容错码字数_ = 规格.容错码字数;
        s.块数_ = 规格.块数;
        s.模块_ = std::move(掩码.模块);
        return s;
    }
};

二维码符号 制作符号(符号规格 规格, 掩码搜索结果&& 掩码) { return 符号制作::制作(std::move(规格), std::move(掩码)); }

bool 是默认选项(const 编码选项& 选项) {
    const 编码选项 默认;
    return 选项.分段优化 == 默认.分段优化 && 选项.声明UTF8 == 默认.声明UTF8 && 选项.精确容量 == 默认.精确容量 &&
           选项.最小版本 == 默认.最小版本 && 选项.最大版本 == 默认.最大版本 && 选项.掩码 == 默认.掩码 &&
           选项.提升等级 == 默认.提升等级 && 选项.日本汉字 == 默认.日本汉字 && 选项.中国汉字 == 默认.中国汉字 &&
           选项.微型 == 默认.微型;
}

namespace {

constexpr int32_t UTF8指示符 = 26;

// The ways of splitting a content the options allow, best first: the fewest-bit split
// per version group, and the one segment beside it where the margin may round the other
// way (a symbol never larger than one segment's); ECI 26 first where byte data is.
std::vector<分组段列表> 文本候选(std::string_view 内容, const 编码选项& 选项) {
    const 可用汉字模式 汉字{选项.日本汉字, 选项.中国汉字};
    const auto 成段 = [&](const std::vector<段范围>& 范围) {
        bool 有字节 = false;
        for (const 段范围& d : 范围) 有字节 |= d.模式 == 数据模式::字节;
        std::vector<编码段> 段;
        if (选项.声明UTF8 && 有字节) 段.push_back(制作ECI段(UTF8指示符));
        for (编码段& d : 制作段列表(内容, 范围)) 段.push_back(std::move(d));
        return 段;
    };
    std::vector<分组段列表> 候选;
    if (选项.分段优化) {
        分组段列表 优;
        for (int32_t 组 = 0; 组 < 3; ++组) 优[static_cast<size_t>(组)] = 成段(计算最优分段(内容, 组, 汉字));
        候选.push_back(std::move(优));
    }
    if (!选项.分段优化 || !选项.精确容量) {
        const std::vector<编码段> 单 = 成段(单段(内容, 汉字));
        候选.push_back({单, 单, 单});
    }
    return 候选;
}

// Micro QR: for each version M1..M4 the split its modes allow (fewest bits, or one segment).
std::vector<微型段列表> 微型文本候选(std::string_view 内容, const 编码选项& 选项) {
    const 可用汉字模式 汉字{选项.日本汉字, false};
    微型段列表 列表;
    for (int32_t v = 1; v <= 微型最大版本; ++v) {
        std::vector<段范围> 范围 = 选项.分段优化 ? 计算最优分段(内容, 取微型段头(v), 汉字) : 单段(内容, 汉字);
        bool 可用 = !范围.empty();
        for (const 段范围& d : 范围) 可用 &= 查段头(取微型段头(v), d.模式) >= 0;
        if (可用) 列表[static_cast<size_t>(v - 1)] = 制作段列表(内容, 范围);
    }
    return {列表};
}

}  // namespace

int64_t 计算数据字节数(std::string_view 内容, const 编码选项& 选项) {
    检查编码选项(选项);
    if (是默认选项(选项)) return 计算数据字节数(内容);
    if (选项.微型) {
        const int32_t v = std::min(选项.最大版本, 微型最大版本);
        const std::vector<微型段列表> 候选 = 微型文本候选(内容, 选项);
        const std::vector<编码段>& 段 = 候选.front()[static_cast<size_t>(v - 1)];
        if (段.empty()) return INT64_MAX;  // the version's modes cannot hold it at all
        int64_t 位数 = 0;
        for (const 编码段& d : 段) 位数 += 查段头(取微型段头(v), d.取模式()) + d.取数据位数();
        return (位数 + 7) / 8;
    }
    const int32_t 组 = 取版本组(选项.最大版本);
    int64_t 最少 = INT64_MAX;
    for (const 分组段列表& 列表 : 文本候选(内容, 选项))
        最少 = std::min(最少, 计算所需字节数(列表[static_cast<size_t>(组)], 组, 选项.精确容量));
    return 最少;
}

int32_t 最多数据字节数(纠错等级 等级, const 编码选项& 选项) {
    检查编码选项(选项);
    if (选项.微型) {
        const 微型规格* 规格 = 取微型规格(std::min(选项.最大版本, 微型最大版本), 等级);
        return 规格 ? 规格->数据位数 / 8 : 0;
    }
    const 版本类& 版本 = 取固定表集().版本[static_cast<size_t>(选项.最大版本 - 1)];
    return 版本.取总码字数() - 版本.块组(static_cast<int32_t>(等级)).取容错码字总数() -
           (选项.精确容量 ? 0 : 版本余量);
}

二维码符号 生成符号(std::string_view 内容, 纠错等级 等级, const 编码选项& 选项) {
    if (是空白内容(内容)) 抛出异常({"二维码模块", "编码", "没有编码内容"}, 异常类别::空白内容);
    const auto 序号 = static_cast<int32_t>(等级);
    if (序号 < 1 || 序号 > 4) 抛出异常({"二维码模块", "生成符号", "容错等级无效，当前序号：" + std::to_string(序号)});
    const 容错级别类& 级别 = 取固定表集().级别.列表[static_cast<size_t>(序号 - 1)];
    if (!是默认选项(选项)) {
        const 编码类 编码器;
        编码器.检查长度上限(内容.size());
        编码器.检查UTF8(内容);
        if (选项.微型) return 组装微型符号(微型文本候选(内容, 选项), 等级, 选项);
        return 组装符号(文本候选(内容, 选项), 等级, 选项);
    }
    二维码类 记录;
    const 位向量类 最终位 = 编码类().生成码字(std::string(内容), 级别, 记录);
    // Digits and alphanumeric characters are one byte each, and byte mode counts bytes.
    符号规格 规格{记录.取版本号(), 等级, 记录.取数据字节数(), 记录.取容错字节数(), 记录.取RS块数(), -1,
                  {{static_cast<数据模式>(记录.取模式().取模式位()), static_cast<int32_t>(内容.size())}}};
    return 制作符号(std::move(规格), 搜索掩码(最终位, 级别, 记录.取版本号()));
}

}  // namespace qr
