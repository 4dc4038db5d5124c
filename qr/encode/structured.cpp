// Structured append: one content over several symbols, split where a reader can join it.
#include <string>
#include <vector>

#include "qr/encode/charset.h"
#include "qr/encode/encoder.h"
#include "qr/encode/segment.h"
#include "qr/encode/segments.h"
#include "qr/model/frame.h"
#include "qr/model/module.h"

namespace qr {

namespace {

constexpr int32_t 最多符号数 = 16, 链接头位数 = 20, ECI头位数 = 12;

[[noreturn]] void 报告(const std::string& 信息, 异常类别 类别 = 异常类别::使用错误) {
    抛出异常({"二维码模块", "生成结构链接符号", 信息}, 类别);
}

struct 拆分 {
    std::string_view 内容;
    纠错等级 等级;
    const 编码选项& 选项;
    bool 字节;                // any bytes, in byte mode
    std::vector<size_t> 界;  // where a part may start or end: character starts and the end

    // The segments of a part at version v, without the headers.
    std::vector<段范围> 分段(std::string_view 片, int32_t v) const {
        if (字节) return {{数据模式::字节, 0, 片.size()}};
        const 可用汉字模式 汉字{选项.日本汉字, 选项.中国汉字};
        return 选项.分段优化 ? 计算最优分段(片, 取版本组(v), 汉字) : 单段(片, 汉字);
    }

    bool 有ECI(const std::vector<段范围>& 段) const {
        bool 有字节 = false;
        for (const 段范围& d : 段) 有字节 |= d.模式 == 数据模式::字节;
        return 选项.声明UTF8 && 有字节;
    }

    bool 容得下(size_t 起, size_t 止, int32_t v) const {
        const std::string_view 片 = 内容.substr(起, 止 - 起);
        const std::vector<段范围> 段 = 分段(片, v);
        const int32_t 组 = 取版本组(v);
        const int64_t 位数 = 链接头位数 + (有ECI(段) ? ECI头位数 : 0) + 计算分段位数(片, 段, 组);
        const 版本类& 版本 = 取固定表集().版本[static_cast<size_t>(v - 1)];
        const int32_t 数据码字数 = 版本.取总码字数() - 版本.块组(static_cast<int32_t>(等级)).取容错码字总数();
        return qr::容得下(位数, 取段头位数(段.front().模式, 组), 数据码字数, 选项.精确容量);
    }

    // Parts as full as version v allows, in 界's indexes; empty when one character alone
    // does not fit.
    std::vector<size_t> 贪心(int32_t v) const {
        std::vector<size_t> 分界{0};
        while (分界.back() + 1 < 界.size()) {
            size_t 低 = 分界.back() + 1, 高 = 界.size() - 1;  // the largest end that fits
            if (!容得下(界[分界.back()], 界[低], v)) return {};
            while (低 < 高) {
                const size_t 中 = (低 + 高 + 1) / 2;
                if (容得下(界[分界.back()], 界[中], v)) 低 = 中;
                else 高 = 中 - 1;
            }
            分界.push_back(低);
            if (分界.size() > 最多符号数 + 1) return 分界;  // too many already
        }
        return 分界;
    }

    // k parts of about equal bytes, in 界's indexes.
    std::vector<size_t> 均分(size_t k) const {
        std::vector<size_t> 分界{0};
        for (size_t i = 1; i < k; ++i) {
            size_t j = 分界.back() + 1;
            while (j < 界.size() - 1 - (k - 1 - i) && 界[j] * k < 内容.size() * i) ++j;
            分界.push_back(j);
        }
        分界.push_back(界.size() - 1);
        return 分界;
    }

    bool 都容得下(const std::vector<size_t>& 分界, int32_t v) const {
        for (size_t i = 0; i + 1 < 分界.size(); ++i)
            if (!容得下(界[分界[i]], 界[分界[i + 1]], v)) return false;
        return true;
    }
};

// XOR of the bytes a reader gets back: Kanji and Hanzi by their double-byte codes.
uint8_t 校验(std::string_view 片, const std::vector<段范围>& 段) {
    uint8_t 值 = 0;
    for (const 段范围& d : 段) {
        std::string 字节(片.substr(d.起点, d.长度));
        if (d.模式 == 数据模式::日本汉字) 字节 = 转换字符集(字节, "shift_jis");
        if (d.模式 == 数据模式::中国汉字) 字节 = 转换字符集(字节, "gb2312");
        for (const char c : 字节) 值 ^= static_cast<uint8_t>(c);
    }
    return 值;
}

std::vector<二维码符号> 生成链接(const 拆分& 拆, int32_t 符号数) {
    const 编码选项& o = 拆.选项;
    检查编码选项(o);
    if (o.微型) 报告("微型二维码没有结构链接");
    if (符号数 != 0 && (符号数 < 2 || 符号数 > 最多符号数))
        报告("结构链接的符号数应在2到16之间，当前值：" + std::to_string(符号数));
    const size_t 字符数 = 拆.界.size() - 1;
    std::vector<size_t> 分界;
    int32_t 版本 = 0;
    const auto 报过长 = [&] {
        报告("内容过长：16个版本" + std::to_string(o.最大版本) + "的符号也容不下", 异常类别::内容过长);
    };
    if (符号数 == 0) {
        std::vector<size_t> 最少 = 拆.贪心(o.最大版本);
        if (最少.empty() || 最少.size() > 最多符号数 + 1) 报过长();
        符号数 = std::max<int32_t>(2, static_cast<int32_t>(最少.size()) - 1);
        if (最少.size() - 1 == static_cast<size_t>(符号数)) {
            for (int32_t v = o.最小版本; v <= o.最大版本 && !版本; ++v) {
                std::vector<size_t> 试 = 拆.贪心(v);
                if (!试.empty() && 试.size() - 1 == static_cast<size_t>(符号数)) 分界 = std::move(试), 版本 = v;
            }
        }
    }
    if (!版本) {  // a count asked for, or a content one symbol holds: equal parts
        if (字符数 < static_cast<size_t>(符号数))
            报告("内容只有" + std::to_string(字符数) + "个字符，分不成" + std::to_string(符号数) + "个符号");
        分界 = 拆.均分(static_cast<size_t>(符号数));
        for (int32_t v = o.最小版本; v <= o.最大版本 && !版本; ++v)
            if (拆.都容得下(分界, v)) 版本 = v;
        if (!版本) 报过长();
    }
    // Each part's segments at the version, then the parity over them all.
    std::vector<std::vector<段范围>> 各段;
    uint8_t 总校验 = 0;
    for (size_t i = 0; i + 1 < 分界.size(); ++i) {
        const std::string_view 片 = 拆.内容.substr(拆.界[分界[i]], 拆.界[分界[i + 1]] - 拆.界[分界[i]]);
        各段.push_back(拆.分段(片, 版本));
        总校验 ^= 校验(片, 各段.back());
    }
    编码选项 固定 = o;
    固定.最小版本 = 固定.最大版本 = 版本;
    std::vector<二维码符号> 符号;
    for (size_t i = 0; i < 各段.size(); ++i) {
        const std::string_view 片 = 拆.内容.substr(拆.界[分界[i]], 拆.界[分界[i + 1]] - 拆.界[分界[i]]);
        std::vector<编码段> 段{制作结构链接段(static_cast<int32_t>(i), 符号数, 总校验)};
        if (拆.有ECI(各段[i])) 段.push_back(制作ECI段(26));
        for (编码段& d : 制作段列表(片, 各段[i])) 段.push_back(std::move(d));
        符号.push_back(按段生成符号(段, 拆.等级, 固定));
    }
    return 符号;
}

}  // namespace

std::vector<二维码符号> 生成结构链接符号(std::string_view 内容, 纠错等级 等级, const 编码选项& 选项, int32_t 符号数) {
    if (是空白内容(内容)) 抛出异常({"二维码模块", "编码", "没有编码内容"}, 异常类别::空白内容);
    const 编码类 编码器;
    编码器.检查长度上限(内容.size() / 最多符号数);
    编码器.检查UTF8(内容);
    拆分 拆{内容, 等级, 选项, false, {}};
    for (const 字符片段& c : 取字符数组(内容)) 拆.界.push_back(c.起点);
    拆.界.push_back(内容.size());
    return 生成链接(拆, 符号数);
}

std::vector<二维码符号> 生成结构链接字节符号(std::string_view 字节, 纠错等级 等级, const 编码选项& 选项, int32_t 符号数) {
    if (字节.empty()) 抛出异常({"二维码模块", "生成结构链接字节符号", "没有编码内容"}, 异常类别::空白内容);
    编码类().检查长度上限(字节.size() / 最多符号数);
    拆分 拆{字节, 等级, 选项, true, {}};
    for (size_t i = 0; i <= 字节.size(); ++i) 拆.界.push_back(i);
    return 生成链接(拆, 符号数);
}

}  // namespace qr
