// The opt-in symbol controls held to independent encoders and a decoder: versions, levels
// and modules equal qrcodegen's, the split is never larger than libqrencode's, Kanji equals
// libqrencode's and Hanzi segno's module for module, every version's capacity edge in every
// mode is where the codeword counts put it, and raw bytes, Kanji and ECI text read back with
// zbar. Peers are asked at our version and mask, so a difference is a difference of data.
#include <gtest/gtest.h>
#include <iconv.h>
#include <qrencode.h>

#include <functional>
#include <optional>
#include <qrcodegen.hpp>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "qr/encode/render.h"
#include "qr/encode/segment.h"
#include "qr/encode/symbol.h"
#include "qr/model/frame.h"
#include "tests/encode/golden_corpus.h"
#include "tests/support/expect_report.h"
#include "tests/support/process.h"
#include "tests/support/zbar_decode.h"

namespace {

using qr::异常类别;
using qr::纠错等级;
using qrcodegen::QrCode;
using qrcodegen::QrSegment;

constexpr 纠错等级 四级[] = {纠错等级::L, 纠错等级::M, 纠错等级::Q, 纠错等级::H};

QrCode::Ecc 对应(纠错等级 等级) {
    switch (等级) {
        case 纠错等级::L: return QrCode::Ecc::LOW;
        case 纠错等级::M: return QrCode::Ecc::MEDIUM;
        case 纠错等级::Q: return QrCode::Ecc::QUARTILE;
        case 纠错等级::H: break;
    }
    return QrCode::Ecc::HIGH;
}

纠错等级 对应(QrCode::Ecc 等级) {
    switch (等级) {
        case QrCode::Ecc::LOW: return 纠错等级::L;
        case QrCode::Ecc::MEDIUM: return 纠错等级::M;
        case QrCode::Ecc::QUARTILE: return 纠错等级::Q;
        case QrCode::Ecc::HIGH: break;
    }
    return 纠错等级::H;
}

QRecLevel 对应库(纠错等级 等级) {
    switch (等级) {
        case 纠错等级::L: return QR_ECLEVEL_L;
        case 纠错等级::M: return QR_ECLEVEL_M;
        case 纠错等级::Q: return QR_ECLEVEL_Q;
        case 纠错等级::H: break;
    }
    return QR_ECLEVEL_H;
}

std::vector<uint8_t> 模块(const QrCode& q) {
    std::vector<uint8_t> m;
    for (int y = 0; y < q.getSize(); ++y)
        for (int x = 0; x < q.getSize(); ++x) m.push_back(q.getModule(x, y) ? 1 : 0);
    return m;
}

// libqrencode's symbol, or nothing when it refuses; its low bit is the module's colour.
struct 库符号 {
    int 版本;
    std::vector<uint8_t> 模块;
};
std::optional<库符号> 库编码(const std::string& 内容, int 版本, 纠错等级 等级, QRencodeMode 模式) {
    QRcode* q = QRcode_encodeString(内容.c_str(), 版本, 对应库(等级), 模式, 1);
    if (q == nullptr) return std::nullopt;
    库符号 r{q->version, {}};
    for (int i = 0; i < q->width * q->width; ++i) r.模块.push_back(q->data[i] & 1);
    QRcode_free(q);
    return r;
}

std::vector<std::string> 读回(const qr::二维码符号& s, bool 原始字节 = true) {
    return testsupport::zbar解码BMP(qr::生成BMP(s, qr::按倍数布局(s.取边长(), 3, 4)), 原始字节);
}

std::string 转码(const std::string& 文本, const char* 字符集) {
    iconv_t c = iconv_open(字符集, "UTF-8");
    if (c == reinterpret_cast<iconv_t>(-1)) return {};
    std::string 入 = 文本, 出(文本.size() * 4 + 4, '\0');
    char* 入指 = 入.data();
    char* 出指 = 出.data();
    size_t 入余 = 入.size(), 出余 = 出.size();
    const size_t r = iconv(c, &入指, &入余, &出指, &出余);
    iconv_close(c);
    if (r == static_cast<size_t>(-1)) return {};
    出.resize(出.size() - 出余);
    return 出;
}

using testsupport::类别于;

qr::编码选项 精确(int32_t 掩码 = -1) {
    qr::编码选项 o;
    o.精确容量 = true;
    o.掩码 = 掩码;
    return o;
}

// Contents in each of the three default modes, short to a few hundred bytes of Chinese.
std::vector<std::string> 各模式内容() {
    std::vector<std::string> 表;
    for (int32_t n : {1, 9, 34, 100, 700, 3000}) 表.push_back(golden::配方内容('N', n, static_cast<uint32_t>(n)));
    for (int32_t n : {1, 20, 77, 400, 1800}) 表.push_back(golden::配方内容('A', n, static_cast<uint32_t>(n)));
    for (int32_t n : {1, 14, 53, 250, 1200}) 表.push_back(golden::配方内容('B', n, static_cast<uint32_t>(n)));
    表.push_back("https://example.com/path?q=xilaixia&n=42");
    return 表;
}

TEST(与qrcodegen相同, 精确容量的版本和同掩码下的每个模块) {
    for (const std::string& 内容 : 各模式内容()) {
        for (const 纠错等级 等级 : 四级) {
            const QrCode 参照 = QrCode::encodeSegments(QrSegment::makeSegments(内容.c_str()), 对应(等级), 1, 40, -1, false);
            const qr::二维码符号 s = qr::生成符号(内容, 等级, 精确(参照.getMask()));
            ASSERT_EQ(s.取版本号(), 参照.getVersion()) << 内容.size() << " bytes, level " << qr::取等级字母(等级);
            ASSERT_EQ(s.取掩码(), 参照.getMask());
            EXPECT_EQ(s.取模块(), 模块(参照)) << 内容.size() << " bytes, level " << qr::取等级字母(等级);
        }
    }
}

TEST(与qrcodegen相同, 提升等级选同样的等级和模块) {
    for (const std::string& 内容 : 各模式内容()) {
        for (const 纠错等级 等级 : 四级) {
            const QrCode 参照 = QrCode::encodeSegments(QrSegment::makeSegments(内容.c_str()), 对应(等级), 1, 40, -1, true);
            qr::编码选项 o = 精确(参照.getMask());
            o.提升等级 = true;
            const qr::二维码符号 s = qr::生成符号(内容, 等级, o);
            ASSERT_EQ(s.取版本号(), 参照.getVersion()) << 内容.size() << " bytes, level " << qr::取等级字母(等级);
            EXPECT_EQ(s.取等级(), 对应(参照.getErrorCorrectionLevel()))
                << 内容.size() << " bytes, level " << qr::取等级字母(等级);
            EXPECT_EQ(s.取模块(), 模块(参照)) << 内容.size() << " bytes, level " << qr::取等级字母(等级);
        }
    }
}

TEST(分段优化, 精确容量的版本不大于libqrencode的自动分段且zbar读回) {
    const std::string 表[] = {
        "https://example.com/t?id=123456789012345678901234567890",
        "ORDER 2026-12-13 NO. 00012345678 OK",
        "WIFI:T:WPA;S:XILAIXIA;P:12345678901234;;",
        "新年1234567890123快乐",
        "abc123456def7890123456789ghijklmnop",
        golden::配方内容('B', 300, 5) + golden::配方内容('N', 200, 6) + golden::配方内容('A', 150, 7),
    };
    qr::编码选项 o = 精确();
    o.分段优化 = true;
    for (const std::string& 内容 : 表) {
        for (const 纠错等级 等级 : 四级) {
            const auto 参照 = 库编码(内容, 0, 等级, QR_MODE_8);
            ASSERT_TRUE(参照.has_value()) << 内容;
            const qr::二维码符号 s = qr::生成符号(内容, 等级, o);
            EXPECT_LE(s.取版本号(), 参照->版本) << 内容 << " level " << qr::取等级字母(等级);
            EXPECT_EQ(读回(s), std::vector<std::string>{内容}) << 内容 << " level " << qr::取等级字母(等级);
        }
    }
}

// The bits a version's data codewords hold at a level, found by qrcodegen refusing one bit
// more: a byte segment of any bit length counts 4 + count field + its bits.
int32_t 数据位数(int 版本, QrCode::Ecc 等级) {
    const auto 容得下 = [&](int 位) {
        try {
            QrCode::encodeSegments({QrSegment(QrSegment::Mode::BYTE, 0, std::vector<bool>(static_cast<size_t>(位)))},
                                   等级, 版本, 版本, 0, false);
            return true;
        } catch (const qrcodegen::data_too_long&) {
            return false;
        }
    };
    int 低 = 0, 高 = 8 * 3706;  // 低 fits, 高 does not
    while (高 - 低 > 1) (容得下((低 + 高) / 2) ? 低 : 高) = (低 + 高) / 2;
    return 4 + QrSegment::Mode::BYTE.numCharCountBits(版本) + 低;
}

TEST(容量边界, 每个版本每种模式的最长内容在该版本多一个单位到下一版本) {
    struct 模式例 {
        const char* 名;
        std::string 单位;                                // one character of the mode
        std::function<QrSegment(int)> 参照段;           // the same count as qrcodegen counts it
        std::function<void(qr::编码选项&)> 打开;
    };
    const 模式例 模式表[] = {
        {"numeric", "7", [](int n) { return QrSegment::makeNumeric(std::string(static_cast<size_t>(n), '7').c_str()); },
         [](qr::编码选项&) {}},
        {"alphanumeric", "Q",
         [](int n) { return QrSegment::makeAlphanumeric(std::string(static_cast<size_t>(n), 'Q').c_str()); },
         [](qr::编码选项&) {}},
        {"byte", "q", [](int n) { return QrSegment::makeBytes(std::vector<uint8_t>(static_cast<size_t>(n), 'q')); },
         [](qr::编码选项&) {}},
        {"kanji", "点",
         [](int n) { return QrSegment(QrSegment::Mode::KANJI, n, std::vector<bool>(static_cast<size_t>(13 * n))); },
         [](qr::编码选项& o) { o.日本汉字 = true; }},
        // Hanzi has Kanji's count field and 4 more bits for the subset after it.
        {"hanzi", "中",
         [](int n) { return QrSegment(QrSegment::Mode::KANJI, n, std::vector<bool>(static_cast<size_t>(13 * n + 4))); },
         [](qr::编码选项& o) { o.中国汉字 = true; }},
    };
    for (const 纠错等级 等级 : 四级) {
        for (int 版本 = 1; 版本 <= 40; ++版本) {
            const int32_t 位数 = 数据位数(版本, 对应(等级));
            for (const 模式例& m : 模式表) {
                int n = 0, 过 = 7090;  // n fits, 过 does not
                while (过 - n > 1) {
                    const int 中 = (n + 过) / 2;
                    const int 位 = QrSegment::getTotalBits({m.参照段(中)}, 版本);  // -1: count field overflows
                    (位 >= 0 && 位 <= 位数 ? n : 过) = 中;
                }
                std::string 最长;
                for (int i = 0; i < n; ++i) 最长 += m.单位;
                const std::string 多一 = 最长 + m.单位;
                const std::string 处 = std::string(m.名) + " " + std::to_string(n) + " at version " +
                                      std::to_string(版本) + "-" + qr::取等级字母(等级);
                qr::编码选项 o = 精确(0);
                m.打开(o);
                ASSERT_EQ(qr::生成符号(最长, 等级, o).取版本号(), 版本) << 处;
                if (版本 < 40) {
                    ASSERT_EQ(qr::生成符号(多一, 等级, o).取版本号(), 版本 + 1) << 处 << " + 1";
                } else {
                    ASSERT_EQ(类别于([&] { qr::生成符号(多一, 等级, o); }), 异常类别::内容过长) << 处 << " + 1";
                }
                o.最小版本 = o.最大版本 = 版本;
                ASSERT_EQ(qr::生成符号(最长, 等级, o).取版本号(), 版本) << 处 << " fixed";
                ASSERT_EQ(类别于([&] { qr::生成符号(多一, 等级, o); }),
                          版本 < 40 ? 异常类别::版本容量不足 : 异常类别::内容过长)
                    << 处 << " + 1 fixed";
            }
        }
    }
}

TEST(选项, 固定版本掩码和提升等级照办且zbar读回) {
    struct 例 {
        std::string 内容;
        纠错等级 等级;
        int32_t 最小版本, 最大版本, 掩码;
        bool 提升, 精确;
        int32_t 版本;
        int32_t 期望掩码;  // -1: any
        纠错等级 期望等级;
    };
    const 例 表[] = {
        {"HELLO", 纠错等级::L, 5, 5, -1, false, false, 5, -1, 纠错等级::L},
        {"HELLO", 纠错等级::L, 1, 1, 3, false, false, 1, 3, 纠错等级::L},
        {"HELLO", 纠错等级::M, 12, 40, 7, false, true, 12, 7, 纠错等级::M},
        // Five alphanumeric characters take 41 bits: version 1 holds them even at H.
        {"HELLO", 纠错等级::L, 1, 40, 0, true, true, 1, 0, 纠错等级::H},
        // Version 1 holds 19, 16, 13 and 9 data codewords at L, M, Q, H. Exact: 12 bytes take
        // 108 bits, 14 codewords, so M; 10 take 92 bits, 12 codewords, so Q; 7 take 68 bits, so
        // H. With the margin, 7 bytes and 3 more need 10 codewords, so Q.
        {std::string(12, 'x'), 纠错等级::L, 1, 1, 5, true, true, 1, 5, 纠错等级::M},
        {std::string(10, 'x'), 纠错等级::L, 1, 1, -1, true, true, 1, -1, 纠错等级::Q},
        {std::string(7, 'x'), 纠错等级::L, 1, 1, -1, true, true, 1, -1, 纠错等级::H},
        {std::string(7, 'x'), 纠错等级::L, 1, 1, -1, true, false, 1, -1, 纠错等级::Q},
        {"https://example.com/", 纠错等级::Q, 40, 40, 2, true, false, 40, 2, 纠错等级::H},
        {"0123456789", 纠错等级::H, 7, 9, -1, false, true, 7, -1, 纠错等级::H},
    };
    for (const 例& e : 表) {
        qr::编码选项 o;
        o.最小版本 = e.最小版本;
        o.最大版本 = e.最大版本;
        o.掩码 = e.掩码;
        o.提升等级 = e.提升;
        o.精确容量 = e.精确;
        const qr::二维码符号 s = qr::生成符号(e.内容, e.等级, o);
        EXPECT_EQ(s.取版本号(), e.版本) << e.内容 << " " << e.最小版本 << ".." << e.最大版本;
        if (e.期望掩码 >= 0) {
            EXPECT_EQ(s.取掩码(), e.期望掩码) << e.内容;
        }
        EXPECT_EQ(s.取等级(), e.期望等级) << e.内容 << " " << e.最小版本 << ".." << e.最大版本;
        EXPECT_EQ(读回(s), std::vector<std::string>{e.内容}) << e.内容;
    }
    struct 错例 {
        int32_t 最小版本, 最大版本, 掩码;
    };
    for (const 错例 e : {错例{1, 40, 8}, 错例{1, 40, -2}, 错例{0, 40, -1}, 错例{1, 41, -1}, 错例{9, 8, -1},
                         错例{-3, 2, -1}}) {
        qr::编码选项 o;
        o.最小版本 = e.最小版本;
        o.最大版本 = e.最大版本;
        o.掩码 = e.掩码;
        EXPECT_EQ(类别于([&] { qr::生成符号("HELLO", 纠错等级::L, o); }), 异常类别::使用错误)
            << e.最小版本 << ".." << e.最大版本 << " mask " << e.掩码;
        EXPECT_EQ(类别于([&] { qr::生成字节符号("HELLO", 纠错等级::L, o); }), 异常类别::使用错误)
            << e.最小版本 << ".." << e.最大版本 << " mask " << e.掩码;
    }
}

TEST(字节符号, 任意字节在zbar二进制模式下原样读回) {
    std::mt19937 随机(2026);
    std::string 随机字节;
    for (int i = 0; i < 300; ++i) 随机字节 += static_cast<char>(随机() & 0xFF);
    const std::string 表[] = {
        std::string("caf\xE9", 4),
        std::string("\0", 1),
        std::string("a\0b\0\0c", 6),
        std::string("\xFF\xFE\x80\xC0\xAF", 5),
        随机字节,
    };
    for (const std::string& 字节 : 表) {
        for (const 纠错等级 等级 : 四级) {
            for (const qr::编码选项& o : {qr::编码选项{}, 精确()}) {
                const qr::二维码符号 s = qr::生成字节符号(字节, 等级, o);
                EXPECT_EQ(s.取模式(), qr::数据模式::字节);
                EXPECT_EQ(读回(s), std::vector<std::string>{字节})
                    << 字节.size() << " bytes, level " << qr::取等级字母(等级) << (o.精确容量 ? " exact" : "");
            }
        }
    }
}

TEST(日本汉字, zbar读回且与libqrencode同版本且在其掩码下模块相同) {
    const std::string 表[] = {"点茗", "日本語テキスト", "漢字モード", "東京都千代田区丸の内一丁目", "ア"};
    int32_t 掩码相同 = 0, 比较数 = 0;
    for (const std::string& 文本 : 表) {
        const std::string 双字节 = 转码(文本, "SHIFT_JIS");
        ASSERT_EQ(双字节.size(), 2 * qr::制作日本汉字段(文本).取字符数()) << 文本;
        for (const 纠错等级 等级 : 四级) {
            qr::编码选项 o = 精确();
            o.日本汉字 = true;
            const qr::二维码符号 s = qr::生成符号(文本, 等级, o);
            ASSERT_EQ(s.取模式(), qr::数据模式::日本汉字) << 文本;
            EXPECT_EQ(读回(s, false), std::vector<std::string>{文本}) << 文本 << " level " << qr::取等级字母(等级);
            EXPECT_EQ(qr::按段生成符号({qr::制作日本汉字段(文本)}, 等级, 精确()).取模块(), s.取模块()) << 文本;

            const auto 参照 = 库编码(双字节, 0, 等级, QR_MODE_KANJI);
            ASSERT_TRUE(参照.has_value()) << 文本;
            EXPECT_EQ(s.取版本号(), 参照->版本) << 文本 << " level " << qr::取等级字母(等级);
            // Its mask is the one of ours whose modules equal its; there must be exactly one.
            std::vector<int32_t> 相同掩码;
            for (int32_t m = 0; m < 8; ++m) {
                o.掩码 = m;
                if (qr::生成符号(文本, 等级, o).取模块() == 参照->模块) 相同掩码.push_back(m);
            }
            ASSERT_EQ(相同掩码.size(), 1u) << 文本 << " level " << qr::取等级字母(等级);
            ++比较数;
            if (相同掩码[0] == s.取掩码()) ++掩码相同;
        }
    }
    // libqrencode scores masks its own way; how often it chose as we do, for the record.
    RecordProperty("libqrencode_masks_agreeing", std::to_string(掩码相同) + " of " + std::to_string(比较数));
}

// segno's Hanzi symbols, one for each request "level version mask text" (version and mask
// a number or "auto"); nothing when the script fails.
struct 参照结果 {
    int32_t 版本 = 0, 掩码 = 0;
    std::vector<uint8_t> 模块;
};
std::optional<std::vector<参照结果>> segno编码(const std::vector<std::string>& 请求) {
    std::string 输入;
    for (const std::string& r : 请求) 输入 += r + "\n";
    const auto r = testsupport::运行进程({{"/usr/bin/python3", XLX_SEGNO_SCRIPT}, 输入, {}, {}});
    if (r.状态 != 0) return std::nullopt;
    std::istringstream 行(r.输出);
    std::vector<参照结果> 结果;
    for (size_t k = 0; k < 请求.size(); ++k) {
        参照结果 e;
        if (!(行 >> e.版本 >> e.掩码)) return std::nullopt;
        for (int32_t y = 0; y < 17 + 4 * e.版本; ++y) {
            std::string 一行;
            if (!(行 >> 一行)) return std::nullopt;
            for (char c : 一行) e.模块.push_back(c == '1' ? 1 : 0);
        }
        结果.push_back(std::move(e));
    }
    return 结果;
}

bool 有segno() { return testsupport::运行进程({{"/usr/bin/python3", "-c", "import segno"}, "", {}, {}}).状态 == 0; }

TEST(中国汉字, 与segno同版本同模块) {
    if (!有segno()) GTEST_SKIP() << "python3-segno is not installed";
    // Lengths of 4, 12, 20 … end the bits after the terminator on a byte boundary, where
    // segno writes one codeword too many; those are held to written-out codewords below.
    const std::string 表[] = {"中", "中文", "二维码", "汉字模式测试", "１２３汉字模式测试一二三四五",
                             "北京市海淀区中关村大街二十七号院一号楼", "喜来匣"};
    std::vector<qr::二维码符号> 我们的;
    std::vector<std::string> 请求;
    for (const std::string& 文本 : 表) {
        ASSERT_NE(qr::制作中国汉字段(文本).取字符数() % 8, 4) << 文本;
        for (const 纠错等级 等级 : 四级) {
            qr::编码选项 o = 精确();
            o.中国汉字 = true;
            const qr::二维码符号 s = qr::生成符号(文本, 等级, o);
            ASSERT_EQ(s.取模式(), qr::数据模式::中国汉字) << 文本;
            EXPECT_EQ(qr::按段生成符号({qr::制作中国汉字段(文本)}, 等级, 精确()).取模块(), s.取模块()) << 文本;
            const std::string 等级名(1, static_cast<char>(qr::取等级字母(等级) - 'A' + 'a'));
            请求.push_back(等级名 + " " + std::to_string(s.取版本号()) + " " + std::to_string(s.取掩码()) + " " + 文本);
            请求.push_back(等级名 + " auto auto " + 文本);
            我们的.push_back(s);
        }
    }
    const auto 参照 = segno编码(请求);
    ASSERT_TRUE(参照.has_value()) << "segno_modules.py failed";
    ASSERT_EQ(参照->size(), 2 * 我们的.size());
    int32_t 掩码相同 = 0;
    for (size_t i = 0; i < 我们的.size(); ++i) {
        const qr::二维码符号& s = 我们的[i];
        const 参照结果& 同掩码 = (*参照)[2 * i];
        const 参照结果& 自选 = (*参照)[2 * i + 1];
        EXPECT_EQ(s.取模块(), 同掩码.模块) << 请求[2 * i];
        EXPECT_EQ(s.取版本号(), 自选.版本) << 请求[2 * i + 1];
        if (自选.掩码 == s.取掩码()) ++掩码相同;
    }
    // segno scores masks its own way; how often it chose as we do, for the record.
    RecordProperty("segno_masks_agreeing", std::to_string(掩码相同) + " of " + std::to_string(我们的.size()));
}

TEST(中国汉字, 字节边界上的长度与手写码字一致) {
    // Mode 1101, subset 0001, 8-bit count, 13 bits a character (GB2312 code less A1A1 for
    // rows A1-AA or A6A1 for B0-FA, then high byte × 0x60 + low byte), terminator 0000, pads
    // EC 11. 中 D6D0 → 4655, 文 CEC4 → 3875, 编 B1E0 → 1119, 码 C2EB → 2762; １ A3B1 → 208,
    // ２ A3B2 → 209, ３ A3B3 → 210, 汉 BABA → 1945, 字 D7D6 → 4757, 模 C4A3 → 2882,
    // 式 CABD → 3484, 测 B2E2 → 1217, 试 CAD4 → 3507, 一 D2BB → 4250, 二 B6FE → 1629,
    // 三 C8FD → 3356.
    struct 例 {
        std::string 文本;
        纠错等级 等级;
        int32_t 版本;
        std::vector<uint8_t> 码字;
    };
    const 例 表[] = {
        {"中文编码", 纠错等级::L, 1, {0xD1, 0x04, 0x91, 0x7B, 0xC8, 0xC8, 0xBE, 0xAC, 0xA0, 0xEC,
                                      0x11, 0xEC, 0x11, 0xEC, 0x11, 0xEC, 0x11, 0xEC, 0x11}},
        // 72 bits with the terminator: exactly the 9 data codewords of 1-H.
        {"中文编码", 纠错等级::H, 1, {0xD1, 0x04, 0x91, 0x7B, 0xC8, 0xC8, 0xBE, 0xAC, 0xA0}},
        {"１２３汉字模式测试一二三", 纠错等级::M, 2,
         {0xD1, 0x0C, 0x06, 0x80, 0x34, 0x41, 0xA4, 0x79, 0x99, 0x4A, 0xAD, 0x09, 0xB3, 0x84,
          0xC1, 0x6D, 0x9C, 0x26, 0x8C, 0xBA, 0xD1, 0xC0, 0xEC, 0x11, 0xEC, 0x11, 0xEC, 0x11}},
    };
    for (const 例& e : 表) {
        qr::编码选项 o = 精确();
        o.中国汉字 = true;
        const qr::二维码符号 s = qr::生成符号(e.文本, e.等级, o);
        ASSERT_EQ(s.取版本号(), e.版本) << e.文本;
        ASSERT_EQ(s.取数据码字数(), static_cast<int32_t>(e.码字.size())) << e.文本;
        // qrcodegen places the written-out codewords with its own error correction.
        EXPECT_EQ(s.取模块(), 模块(QrCode(e.版本, 对应(e.等级), e.码字, s.取掩码())))
            << e.文本 << " level " << qr::取等级字母(e.等级);
    }
}

TEST(ECI段, 按指示的字符集在zbar文本模式下读回) {
    struct 例 {
        int32_t 指示符;
        std::string 字节;
        std::string 文本;  // empty: zbar does not convert this character set, so only its bytes
    };
    // zbar 0.23 takes the bytes after ECI 29 for Big5; qrcodegen's modules still show the
    // designator written.
    const 例 表[] = {
        {3, std::string("caf\xE9", 4), "café"},
        {20, 转码("点茗の日本語", "SHIFT_JIS"), "点茗の日本語"},
        {29, 转码("新年快乐，二维码", "GB2312"), ""},
        {26, "Grüße, 新年快乐", "Grüße, 新年快乐"},
    };
    for (const 例& e : 表) {
        ASSERT_FALSE(e.字节.empty()) << e.指示符;
        for (const 纠错等级 等级 : {纠错等级::L, 纠错等级::H}) {
            const qr::二维码符号 s = qr::按段生成符号({qr::制作ECI段(e.指示符), qr::制作字节段(e.字节)}, 等级);
            EXPECT_EQ(s.取ECI指示符(), e.指示符);
            const std::vector<uint8_t> 字节(e.字节.begin(), e.字节.end());
            const QrCode 参照 = QrCode::encodeSegments({QrSegment::makeEci(e.指示符), QrSegment::makeBytes(字节)},
                                                    对应(等级), s.取版本号(), s.取版本号(), s.取掩码(), false);
            EXPECT_EQ(s.取模块(), 模块(参照)) << "ECI " << e.指示符;
            if (e.文本.empty()) {
                EXPECT_EQ(读回(s), std::vector<std::string>{e.字节}) << "ECI " << e.指示符;
            } else {
                EXPECT_EQ(读回(s, false), std::vector<std::string>{e.文本}) << "ECI " << e.指示符;
            }
        }
    }
}

}  // namespace
