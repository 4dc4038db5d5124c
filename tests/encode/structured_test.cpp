// Structured append: the parts zbar finds side by side in one picture join back into the
// content exactly; the header carries index, count and the XOR of the content's bytes; a
// part alone does not read as the content; and the splits keep characters whole.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "qr/encode/segment.h"
#include "qr/encode/symbol.h"
#include "qr/model/frame.h"
#include "tests/support/expect_report.h"
#include "tests/support/zbar_decode.h"

namespace {

using qr::纠错等级;

// The symbols in a row, 3 pixels a module, each with a quiet zone of 4 modules.
testsupport::灰度图 并排(const std::vector<qr::二维码符号>& 符号) {
    constexpr int 倍 = 3, 静 = 4;
    int 宽 = 0, 高 = 0;
    for (const auto& s : 符号) 宽 += (s.取边长() + 2 * 静) * 倍, 高 = std::max(高, (s.取边长() + 2 * 静) * 倍);
    testsupport::灰度图 图{宽, 高, std::vector<uint8_t>(static_cast<size_t>(宽) * 高, 255)};
    int 左 = 0;
    for (const auto& s : 符号) {
        for (int y = 0; y < s.取边长() * 倍; ++y)
            for (int x = 0; x < s.取边长() * 倍; ++x)
                if (s.是深色(x / 倍, y / 倍)) 图.像素[static_cast<size_t>(y + 静 * 倍) * 宽 + 左 + 静 * 倍 + x] = 0;
        左 += (s.取边长() + 2 * 静) * 倍;
    }
    return 图;
}

std::string 中文(size_t n) {
    const std::string 字[] = {"新", "年", "快", "乐", "万", "事", "如", "意", "，", "A", "7"};
    std::string 文本;
    for (size_t i = 0; i < n; ++i) 文本 += 字[(i * 7 + i / 3) % 11];
    return 文本;
}

uint8_t 异或(const std::string& 文本) {
    uint8_t v = 0;
    for (char c : 文本) v ^= static_cast<uint8_t>(c);
    return v;
}

TEST(结构链接, 各部分并排时zbar读回整个内容) {
    struct 例 {
        std::string 内容;
        纠错等级 等级;
        int32_t 符号数;  // 0: the fewest
        int32_t 版本;    // 0: any
    };
    const std::string 长 = 中文(1200);  // about 3,000 bytes: more than one symbol at M
    for (const 例& e : {例{"https://example.com/a-link-that-is-long-enough", 纠错等级::L, 2, 0},
                        例{中文(60), 纠错等级::M, 5, 0}, 例{中文(400), 纠错等级::Q, 16, 0},
                        例{std::string(300, '7') + "ABC", 纠错等级::L, 0, 5}, 例{长, 纠错等级::M, 0, 0}}) {
        qr::编码选项 o;
        if (e.版本) o.最小版本 = o.最大版本 = e.版本;
        const auto 符号 = qr::生成结构链接符号(e.内容, e.等级, o, e.符号数);
        if (e.符号数) {
            ASSERT_EQ(符号.size(), static_cast<size_t>(e.符号数));
        }
        ASSERT_GE(符号.size(), 2u);
        for (size_t i = 0; i < 符号.size(); ++i) {
            EXPECT_EQ(符号[i].取链接序号(), static_cast<int32_t>(i));
            EXPECT_EQ(符号[i].取链接总数(), static_cast<int32_t>(符号.size()));
            EXPECT_EQ(符号[i].取链接校验(), 异或(e.内容));
            EXPECT_EQ(符号[i].取版本号(), 符号[0].取版本号()) << "one common version";
            if (e.版本) {
                EXPECT_EQ(符号[i].取版本号(), e.版本);
            }
        }
        EXPECT_EQ(testsupport::zbar解码(并排(符号)), std::vector<std::string>{e.内容}) << 符号.size() << " parts";
        // A part alone is not the content.
        const auto 单 = testsupport::zbar解码(并排({符号[0]}));
        EXPECT_TRUE(单.empty() || 单.front() != e.内容);
    }
}

TEST(结构链接, 最少符号数在最小共同版本且每个字符完整) {
    const std::string 内容 = 中文(1200);
    const auto 符号 = qr::生成结构链接符号(内容, 纠错等级::M);
    // The fewest at version 40, then the smallest version that needs no more.
    qr::编码选项 o;
    o.最小版本 = o.最大版本 = 符号[0].取版本号() - 1;
    try {
        EXPECT_GT(qr::生成结构链接符号(内容, 纠错等级::M, o).size(), 符号.size());
    } catch (const qr::模块异常& e) {
        EXPECT_EQ(e.取类别(), qr::异常类别::内容过长);
    }
    // Each part ends where a character starts: its segments' bytes add up to a boundary.
    size_t 处 = 0;
    for (const auto& s : 符号) {
        for (const auto& d : s.取数据段()) 处 += static_cast<size_t>(d.字符数);
        ASSERT_LE(处, 内容.size());
        if (处 < 内容.size()) {
            EXPECT_NE(static_cast<uint8_t>(内容[处]) & 0xC0, 0x80) << 处;
        }
    }
    EXPECT_EQ(处, 内容.size());
    // Raw bytes may split anywhere and read back byte for byte.
    std::string 字节(900, '\0');
    std::mt19937 随机(5);
    for (char& c : 字节) c = static_cast<char>(随机());
    const auto 字节符号 = qr::生成结构链接字节符号(字节, 纠错等级::L, {}, 3);
    EXPECT_EQ(testsupport::zbar解码(并排(字节符号)), std::vector<std::string>{字节});
}

TEST(结构链接, 拒绝的情形) {
    const auto 类别 = [](auto&& 调用) { return testsupport::类别于(调用); };
    EXPECT_EQ(类别([] { qr::生成结构链接符号("abc", 纠错等级::L, {}, 17); }), qr::异常类别::使用错误);
    EXPECT_EQ(类别([] { qr::生成结构链接符号("abc", 纠错等级::L, {}, 1); }), qr::异常类别::使用错误);
    EXPECT_EQ(类别([] { qr::生成结构链接符号("新年", 纠错等级::L, {}, 3); }), qr::异常类别::使用错误);
    qr::编码选项 微;
    微.微型 = true;
    EXPECT_EQ(类别([&] { qr::生成结构链接符号("123", 纠错等级::L, 微, 2); }), qr::异常类别::使用错误);
    qr::编码选项 一;
    一.最大版本 = 1;
    EXPECT_EQ(类别([&] { qr::生成结构链接符号(std::string(400, 'a'), 纠错等级::H, 一); }), qr::异常类别::内容过长);
    EXPECT_EQ(类别([] { qr::生成结构链接符号("  ", 纠错等级::L); }), qr::异常类别::空白内容);
}

}  // namespace
