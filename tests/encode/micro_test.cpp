// Micro QR held to libqrencode's: for every version and level it has and every mode the
// version allows, one-segment contents give the same modules, the mask chosen by the same
// edge score; every capacity edge is where the data bits put it; and the options keep to
// what Micro QR has.
#include <gtest/gtest.h>
#include <iconv.h>
#include <qrencode.h>

#include <optional>
#include <random>
#include <string>
#include <vector>

#include "qr/encode/segment.h"
#include "qr/encode/symbol.h"
#include "qr/model/frame.h"
#include "tests/support/expect_report.h"

namespace {

using qr::数据模式;
using qr::纠错等级;

struct 版本级别 {
    int32_t 版本;
    纠错等级 等级;
    int32_t 数据位数;  // ISO/IEC 18004's table, written out here apart from the library's
};
constexpr 版本级别 全部[] = {{1, 纠错等级::L, 20}, {2, 纠错等级::L, 40}, {2, 纠错等级::M, 32}, {3, 纠错等级::L, 84},
                             {3, 纠错等级::M, 68}, {4, 纠错等级::L, 128}, {4, 纠错等级::M, 112}, {4, 纠错等级::Q, 80}};

// Mode indicator and count bits of a mode in M1..M4; 0 where the version lacks the mode.
int32_t 头位数(数据模式 m, int32_t v) {
    const int32_t 计数[4][4] = {{3, 4, 5, 6}, {0, 3, 4, 5}, {0, 0, 4, 5}, {0, 0, 3, 4}};
    const int 行 = m == 数据模式::数字 ? 0 : m == 数据模式::字母数字 ? 1 : m == 数据模式::字节 ? 2 : 3;
    return 计数[行][v - 1] ? v - 1 + 计数[行][v - 1] : 0;
}

int64_t 数据位(数据模式 m, int64_t n) {
    switch (m) {
        case 数据模式::数字: return 10 * (n / 3) + (n % 3 == 2 ? 7 : n % 3 == 1 ? 4 : 0);
        case 数据模式::字母数字: return 11 * (n / 2) + 6 * (n % 2);
        case 数据模式::字节: return 8 * n;
        default: return 13 * n;
    }
}

// The most characters of the mode version v holds at the data bits.
int32_t 最多字符(数据模式 m, int32_t v, int32_t 位) {
    const int32_t 头 = 头位数(m, v);
    if (头 == 0) return 0;
    int32_t n = 0;
    while (头 + 数据位(m, n + 1) <= 位 && n + 1 < (1 << (头 - (v - 1)))) ++n;
    return n;
}

std::string 转码(const std::string& 文本, const char* 字符集) {
    iconv_t c = iconv_open(字符集, "UTF-8");
    std::string 入 = 文本, 出(文本.size() * 2 + 4, '\0');
    char* 入指 = 入.data();
    char* 出指 = 出.data();
    size_t 入余 = 入.size(), 出余 = 出.size();
    iconv(c, &入指, &入余, &出指, &出余);
    iconv_close(c);
    出.resize(出.size() - 出余);
    return 出;
}

std::string 随机内容(数据模式 m, int32_t n, std::mt19937& 随机) {
    static const std::string 数 = "0123456789", 字 = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ $%*+-./:";
    static const char* const 汉字[] = {"点", "茗", "日", "本", "語", "漢", "字", "東", "京", "あ", "カ", "ー"};
    std::string 文本;
    for (int32_t i = 0; i < n; ++i) {
        switch (m) {
            case 数据模式::数字: 文本 += 数[随机() % 数.size()]; break;
            // A letter first, so the content is no run of digits that numeric mode takes.
            case 数据模式::字母数字: 文本 += 字[i == 0 ? 10 + 随机() % 26 : 随机() % 字.size()]; break;
            case 数据模式::字节: 文本 += static_cast<char>('a' + 随机() % 26); break;
            default: 文本 += 汉字[随机() % 12]; break;
        }
    }
    return 文本;
}

QRencodeMode 库模式(数据模式 m) {
    switch (m) {
        case 数据模式::数字: return QR_MODE_NUM;
        case 数据模式::字母数字: return QR_MODE_AN;
        case 数据模式::字节: return QR_MODE_8;
        default: return QR_MODE_KANJI;
    }
}

// libqrencode's Micro QR of one segment at a fixed version and level; nothing when it refuses.
std::optional<std::vector<uint8_t>> 库微型(const std::string& 文本, 数据模式 m, int32_t v, 纠错等级 等级) {
    const QRecLevel 级 = 等级 == 纠错等级::L ? QR_ECLEVEL_L : 等级 == 纠错等级::M ? QR_ECLEVEL_M : QR_ECLEVEL_Q;
    QRinput* 输入 = QRinput_newMQR(v, 级);
    if (!输入) return std::nullopt;
    const std::string 数据 = m == 数据模式::日本汉字 ? 转码(文本, "SHIFT_JIS") : 文本;
    std::optional<std::vector<uint8_t>> r;
    if (QRinput_append(输入, 库模式(m), static_cast<int>(数据.size()),
                       reinterpret_cast<const unsigned char*>(数据.data())) == 0) {
        if (QRcode* q = QRcode_encodeInput(输入)) {
            r.emplace();
            for (int i = 0; i < q->width * q->width; ++i) r->push_back(q->data[i] & 1);
            QRcode_free(q);
        }
    }
    QRinput_free(输入);
    return r;
}

qr::编码选项 微型(int32_t 最小 = 1, int32_t 最大 = 4, bool 日本汉字 = false) {
    qr::编码选项 o;
    o.微型 = true;
    o.最小版本 = 最小;
    o.最大版本 = 最大;
    o.日本汉字 = 日本汉字;
    return o;
}

constexpr 数据模式 四模式[] = {数据模式::数字, 数据模式::字母数字, 数据模式::字节, 数据模式::日本汉字};

TEST(微型二维码, 每个版本级别和模式与libqrencode模块相同且掩码相同) {
    std::mt19937 随机(18004);
    int32_t 比较数 = 0;
    for (const 版本级别& vl : 全部)
        for (数据模式 m : 四模式) {
            const int32_t 最多 = 最多字符(m, vl.版本, vl.数据位数);
            for (int32_t k = 0; k < 6 && 最多 > 0; ++k) {
                const int32_t n = k == 0 ? 最多 : 1 + static_cast<int32_t>(随机() % static_cast<uint32_t>(最多));
                const std::string 文本 = 随机内容(m, n, 随机);
                const auto 参考 = 库微型(文本, m, vl.版本, vl.等级);
                ASSERT_TRUE(参考) << 文本 << " M" << vl.版本;
                const qr::二维码符号 s = qr::生成符号(文本, vl.等级, 微型(vl.版本, vl.版本, m == 数据模式::日本汉字));
                ASSERT_EQ(s.取版本名(), std::string("M") + std::to_string(vl.版本)) << 文本;
                ASSERT_EQ(s.取数据段().size(), 1u) << 文本;
                EXPECT_EQ(s.取模式(), m) << 文本;
                EXPECT_EQ(s.取边长(), 9 + 2 * vl.版本);
                EXPECT_EQ(s.取模块(), *参考) << 文本 << " M" << vl.版本 << " mask " << s.取掩码();
                ++比较数;
            }
        }
    EXPECT_GT(比较数, 100);
}

TEST(微型二维码, 容量边界在本版本多一个单位到下一版本或被拒绝) {
    std::mt19937 随机(7);
    for (const 版本级别& vl : 全部)
        for (数据模式 m : 四模式) {
            const int32_t 最多 = 最多字符(m, vl.版本, vl.数据位数);
            if (最多 == 0) continue;
            const bool 汉 = m == 数据模式::日本汉字;
            const std::string 满 = 随机内容(m, 最多, 随机), 多 = 随机内容(m, 最多 + 1, 随机);
            // The peer agrees where the edge is.
            EXPECT_TRUE(库微型(满, m, vl.版本, vl.等级)) << 满;
            EXPECT_FALSE(库微型(多, m, vl.版本, vl.等级)) << 多;
            EXPECT_EQ(qr::生成符号(满, vl.等级, 微型(vl.版本, 4, 汉)).取版本号(), vl.版本) << 满;
            // One more: the next version that has the level and the mode, or refused at M4.
            int32_t 下一 = 0;
            for (const 版本级别& w : 全部)
                if (!下一 && w.版本 > vl.版本 && w.等级 == vl.等级 && 头位数(m, w.版本) &&
                    头位数(m, w.版本) + 数据位(m, 最多 + 1) <= w.数据位数)
                    下一 = w.版本;
            try {
                const qr::二维码符号 s = qr::生成符号(多, vl.等级, 微型(vl.版本, 4, 汉));
                EXPECT_EQ(s.取版本号(), 下一) << 多;
            } catch (const qr::模块异常& e) {
                EXPECT_EQ(下一, 0) << 多 << " M" << vl.版本;
                EXPECT_EQ(e.取类别(), qr::异常类别::内容过长);
            }
            // With the version fixed, one more is 版本容量不足 where a larger one would do.
            if (下一) {
                try {
                    qr::生成符号(多, vl.等级, 微型(vl.版本, vl.版本, 汉));
                    ADD_FAILURE() << 多 << " fits M" << vl.版本;
                } catch (const qr::模块异常& e) {
                    EXPECT_EQ(e.取类别(), qr::异常类别::版本容量不足);
                }
            }
        }
}

TEST(微型二维码, 自动选最小版本且分段优化和掩码与提升等级照办) {
    // 12 alphanumeric characters take 72 bits in M3: 15 x 15 modules.
    EXPECT_EQ(qr::生成符号("SN-4711-0815", 纠错等级::L, 微型()).取版本名(), "M3");
    EXPECT_EQ(qr::生成符号("12345", 纠错等级::L, 微型()).取版本名(), "M1");
    EXPECT_EQ(qr::生成符号("12345", 纠错等级::M, 微型()).取版本名(), "M2");  // M1 has no level M
    qr::编码选项 o = 微型();
    o.分段优化 = true;
    // 81 bits split, 134 as one byte segment: only the split fits (M3-L holds 84).
    const qr::二维码符号 分 = qr::生成符号("abc1234567890123", 纠错等级::L, o);
    ASSERT_EQ(分.取数据段().size(), 2u);
    EXPECT_EQ(分.取数据段()[1].模式, 数据模式::数字);
    EXPECT_EQ(分.取版本名(), "M3");
    EXPECT_THROW(qr::生成符号("abc1234567890123", 纠错等级::L, 微型()), qr::模块异常);
    for (int32_t 掩码 = 0; 掩码 < 4; ++掩码) {
        o = 微型();
        o.掩码 = 掩码;
        EXPECT_EQ(qr::生成符号("HELLO", 纠错等级::L, o).取掩码(), 掩码);
    }
    o = 微型(4, 4);
    o.提升等级 = true;
    EXPECT_EQ(qr::生成符号("HELLO", 纠错等级::L, o).取等级(), 纠错等级::Q);
    EXPECT_EQ(qr::生成符号("HELLO", 纠错等级::L, 微型()).取标准静区(), 2);
    EXPECT_EQ(qr::生成符号("HELLO").取标准静区(), 4);
}

TEST(微型二维码, 没有的级别模式和选项被拒绝) {
    const auto 类别 = [](auto&& 调用) { return testsupport::类别于(调用); };
    qr::编码选项 o = 微型();
    EXPECT_EQ(类别([&] { qr::生成符号("1", 纠错等级::H, o); }), qr::异常类别::使用错误);
    o.掩码 = 4;
    EXPECT_EQ(类别([&] { qr::生成符号("1", 纠错等级::L, o); }), qr::异常类别::使用错误);
    o = 微型(5, 5);
    EXPECT_EQ(类别([&] { qr::生成符号("1", 纠错等级::L, o); }), qr::异常类别::使用错误);
    o = 微型();
    o.中国汉字 = true;
    EXPECT_EQ(类别([&] { qr::生成符号("新", 纠错等级::L, o); }), qr::异常类别::使用错误);
    o = 微型();
    EXPECT_EQ(类别([&] { qr::按段生成符号({qr::制作ECI段(26), qr::制作字节段("a")}, 纠错等级::L, o); }),
              qr::异常类别::内容过长);
    // 36 digits: more than M4-L's 128 bits hold.
    EXPECT_EQ(类别([&] { qr::生成符号(std::string(36, '1'), 纠错等级::L, 微型()); }), qr::异常类别::内容过长);
    EXPECT_EQ(qr::生成符号(std::string(35, '1'), 纠错等级::L, 微型()).取版本名(), "M4");
}

}  // namespace
