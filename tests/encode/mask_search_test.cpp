// The word-wise mask search against the cell-by-cell mask helper, encoder and builder.
#include "qr/encode/mask_search.h"
#include "qr/encode/mask_score.h"

#include <gtest/gtest.h>

#include <functional>
#include <random>

#include "qr/encode/encoder.h"
#include "qr/encode/mask.h"
#include "qr/encode/matrix_builder.h"
#include "tests/support/expect_report.h"

namespace {

using 生成函数 = std::function<uint8_t(int32_t x, int32_t y)>;

qr::字节矩阵类 方阵(int32_t 边, const 生成函数& 值) {
    qr::字节矩阵类 m;
    m.置尺寸(边, 边);
    for (int32_t y = 0; y < 边; ++y)
        for (int32_t x = 0; x < 边; ++x) m.置值(x, y, 值(x, y));
    return m;
}

// Writes the 1:1:3:1:1 shape with its four light cells on each side into rows and columns at
// random places, also hanging over the ends of a line, so rule 3 finds shapes with light on
// one side, on both sides and on neither.
void 印探测形(qr::字节矩阵类& m, std::mt19937& 随机, int32_t 次数) {
    static const uint8_t 形[] = {0, 0, 0, 0, 1, 0, 1, 1, 1, 0, 1, 0, 0, 0, 0};
    const int32_t 边 = m.取宽度();
    std::uniform_int_distribution<int32_t> 位(-8, 边 - 1);
    for (int32_t k = 0; k < 次数; ++k) {
        const int32_t 线 = std::uniform_int_distribution<int32_t>(0, 边 - 1)(随机), 起 = 位(随机);
        const bool 横 = k % 2 == 0;
        // Sometimes only the shape with light cells on one side, or none.
        const int32_t 首 = 随机() % 3 == 0 ? 4 : 0, 尾 = 随机() % 3 == 0 ? 11 : 15;
        for (int32_t i = 首; i < 尾; ++i) {
            const int32_t p = 起 + i;
            if (p < 0 || p >= 边) continue;
            if (横) m.置值(p, 线, 形[i]);
            else m.置值(线, p, 形[i]);
        }
    }
}

struct 花样 {
    const char* 名;
    std::function<qr::字节矩阵类(int32_t 边, std::mt19937& 随机)> 做;
};

qr::字节矩阵类 随机方阵(int32_t 边, std::mt19937& 随机, double 深色率) {
    std::bernoulli_distribution 深(深色率);
    return 方阵(边, [&](int32_t, int32_t) { return static_cast<uint8_t>(深(随机)); });
}

const 花样 花样表[] = {
    {"all light", [](int32_t 边, std::mt19937&) { return 方阵(边, [](int32_t, int32_t) { return uint8_t{0}; }); }},
    {"all dark", [](int32_t 边, std::mt19937&) { return 方阵(边, [](int32_t, int32_t) { return uint8_t{1}; }); }},
    {"row stripes", [](int32_t 边, std::mt19937&) { return 方阵(边, [](int32_t, int32_t y) { return static_cast<uint8_t>(y / 3 % 2); }); }},
    {"column stripes", [](int32_t 边, std::mt19937&) { return 方阵(边, [](int32_t x, int32_t) { return static_cast<uint8_t>(x / 5 % 2); }); }},
    {"checkerboard", [](int32_t 边, std::mt19937&) { return 方阵(边, [](int32_t x, int32_t y) { return static_cast<uint8_t>((x + y) % 2); }); }},
    {"random 1/2", [](int32_t 边, std::mt19937& r) { return 随机方阵(边, r, 0.5); }},
    {"random 1/10", [](int32_t 边, std::mt19937& r) { return 随机方阵(边, r, 0.1); }},
    {"random 9/10", [](int32_t 边, std::mt19937& r) { return 随机方阵(边, r, 0.9); }},
    {"random 2/5", [](int32_t 边, std::mt19937& r) { return 随机方阵(边, r, 0.4); }},
    {"finder-rich", [](int32_t 边, std::mt19937& r) {
         auto m = 随机方阵(边, r, 0.3);
         印探测形(m, r, 边 * 2);
         return m;
     }},
    {"finder-rich on light", [](int32_t 边, std::mt19937& r) {
         auto m = 随机方阵(边, r, 0.02);
         印探测形(m, r, 边);
         return m;
     }},
};

// Every symbol side, and the sides around the 64-cell word boundaries and the smallest ones.
std::vector<int32_t> 测试边长() {
    std::vector<int32_t> 边;
    for (int32_t s = 21; s <= 177; s += 4) 边.push_back(s);
    for (int32_t s : {1, 2, 4, 5, 7, 10, 11, 12, 63, 64, 66, 127, 128, 130, 176}) 边.push_back(s);
    return 边;
}

struct 路径例 {
    const char* 名;
    qr::评分路径 路径;
};
// Every scoring path; the tests run those the processor has and say which they left out.
const 路径例 路径表[] = {{"portable", qr::评分路径::便携}, {"POPCNT", qr::评分路径::硬件计数}, {"AVX2", qr::评分路径::向量},
                         {"AVX-512", qr::评分路径::宽向量}};

std::vector<路径例> 可用路径() {
    std::vector<路径例> 有;
    for (const 路径例& p : 路径表) {
        if (qr::支持评分路径(p.路径)) 有.push_back(p);
        else std::printf("scoring path %s: not on this processor, not tested\n", p.名);
    }
    return 有;
}

// Each path scores several matrices of one side at once (as many as its lanes and more, so
// a lane left over is seen too), every rule held to the cell-by-cell one.
TEST(掩码搜索, 每条评分路径的四条规则等于掩码辅助类) {
    const qr::掩码辅助类 辅助;
    const auto 路径 = 可用路径();
    std::mt19937 随机(20240612);
    int32_t 矩阵数 = 0;
    for (int32_t 边 : 测试边长()) {
        std::vector<qr::字节矩阵类> 字节;
        // 22 matrices: lanes of the last group of four or eight stay unused.
        for (int32_t 轮 = 0; 轮 < 2; ++轮)
            for (const 花样& h : 花样表) 字节.push_back(h.做(边, 随机));
        std::vector<qr::位方阵> 位(字节.size());
        std::vector<const qr::位方阵*> 指针;
        for (size_t i = 0; i < 字节.size(); ++i) {
            位[i] = qr::到位方阵(字节[i]);
            指针.push_back(&位[i]);
        }
        for (const 路径例& p : 路径) {
            std::vector<qr::规则计数> 出(指针.size());
            qr::批量评分(指针.data(), static_cast<int32_t>(指针.size()), p.路径, 出.data());
            for (size_t i = 0; i < 字节.size(); ++i, ++矩阵数) {
                const auto& m = 字节[i];
                const std::string 何 = std::string(p.名) + ", side " + std::to_string(边) + ", matrix " + std::to_string(i);
                ASSERT_EQ(出[i].规则1, 辅助.计算惩罚规则1(m)) << 何;
                ASSERT_EQ(出[i].规则2, 辅助.计算惩罚规则2(m)) << 何;
                ASSERT_EQ(出[i].规则3, 辅助.计算惩罚规则3(m)) << 何;
                ASSERT_EQ(qr::规则4按深色数(出[i].深色数, 边), 辅助.计算惩罚规则4(m)) << 何;
            }
        }
    }
    EXPECT_GT(矩阵数, 1000);
}

TEST(掩码搜索, 四条规则逐一等于掩码辅助类) {
    const qr::掩码辅助类 辅助;
    std::mt19937 随机(20240611);
    int32_t 矩阵数 = 0;
    for (int32_t 边 : 测试边长()) {
        for (const 花样& h : 花样表) {
            // Random kinds get several draws, fixed ones one.
            const int32_t 次 = std::string(h.名).find("random") != std::string::npos || std::string(h.名).find("finder") != std::string::npos ? 4 : 1;
            for (int32_t k = 0; k < 次; ++k, ++矩阵数) {
                const qr::字节矩阵类 m = h.做(边, 随机);
                const qr::位方阵 b = qr::到位方阵(m);
                ASSERT_EQ(qr::位惩罚规则1(b), 辅助.计算惩罚规则1(m)) << h.名 << ", side " << 边;
                ASSERT_EQ(qr::位惩罚规则2(b), 辅助.计算惩罚规则2(m)) << h.名 << ", side " << 边;
                ASSERT_EQ(qr::位惩罚规则3(b), 辅助.计算惩罚规则3(m)) << h.名 << ", side " << 边;
                ASSERT_EQ(qr::位惩罚规则4(b), 辅助.计算惩罚规则4(m)) << h.名 << ", side " << 边;
            }
        }
    }
    EXPECT_GT(矩阵数, 1000);
}

// Rule 4's boundary cases hang on the 32-bit float share.
TEST(掩码搜索, 规则4的边界) {
    struct 例 { int32_t 边, 深色数, 分; };
    const 例 表[] = {{21, 220, 0}, {21, 221, 0}, {25, 250, 10}, {25, 125, 50}, {25, 500, 60}, {25, 0, 100}};
    for (const 例& e : 表) {
        const auto m = 方阵(e.边, [&](int32_t x, int32_t y) { return static_cast<uint8_t>(y * e.边 + x < e.深色数); });
        EXPECT_EQ(qr::位惩罚规则4(qr::到位方阵(m)), e.分) << e.深色数 << " of " << e.边 * e.边;
    }
}

qr::容错级别类 级别(int32_t 序号, int32_t 位, const char* 名) {
    qr::容错级别类 l;
    l.置级别信息(序号, 位, 名);
    return l;
}

// The cells a version leaves for data, counted on the builder's own function patterns.
int32_t 数据格数(int32_t 版本) {
    const qr::矩阵应用类 构建器;
    const int32_t 边 = 17 + 4 * 版本;
    qr::字节矩阵类 m;
    m.置尺寸(边, 边);
    构建器.清空矩阵(m);
    构建器.插入基本图形(版本, m);
    构建器.插入类型信息(级别(1, 1, "L"), 0, m);
    构建器.按需插入版本信息(版本, m);
    int32_t n = 0;
    for (int32_t y = 0; y < 边; ++y)
        for (int32_t x = 0; x < 边; ++x) n += m.取值(x, y) == 255;
    return n;
}

qr::位向量类 随机位(int32_t 位数, std::mt19937& 随机) {
    qr::位向量类 v;
    for (int32_t i = 0; i < 位数; ++i) v.追加位(static_cast<int32_t>(随机() & 1));
    return v;
}

TEST(掩码搜索, 每个版本和级别的掩码与矩阵等于编码器和构建器) {
    const qr::容错级别类 级别表[] = {级别(1, 1, "L"), 级别(2, 0, "M"), 级别(3, 3, "Q"), 级别(4, 2, "H")};
    std::mt19937 随机(7);
    const qr::编码类 编码器;
    const qr::矩阵应用类 构建器;
    const auto 路径 = 可用路径();
    std::array<int32_t, 8> 各掩码次数{};
    for (int32_t 版本 = 1; 版本 <= 40; ++版本) {
        const int32_t 码字位数 = 数据格数(版本) / 8 * 8;
        // Small versions are cheap: several draws each, so every mask gets chosen somewhere.
        const int32_t 次 = 版本 <= 10 ? 4 : 1;
        for (const qr::容错级别类& l : 级别表) {
            for (int32_t k = 0; k < 次; ++k) {
                const qr::位向量类 位 = 随机位(码字位数, 随机);
                qr::字节矩阵类 期望;
                期望.置尺寸(17 + 4 * 版本, 17 + 4 * 版本);
                const int32_t 期望掩码 = 编码器.选择掩码图案(位, l, 版本, 期望);
                构建器.构建矩阵(位, l, 版本, 期望掩码, 期望);

                // The search as callers get it, and forced down every scoring path.
                std::vector<std::pair<const char*, qr::掩码搜索结果>> 结果;
                结果.emplace_back("default", qr::搜索掩码(位, l, 版本));
                for (const 路径例& p : 路径) 结果.emplace_back(p.名, qr::搜索掩码(位, l.取级别位(), 版本, -1, p.路径));
                for (const auto& [名, r] : 结果) {
                    ASSERT_EQ(r.掩码, 期望掩码) << 名 << ", version " << 版本 << " level " << l.取名称();
                    ASSERT_EQ(r.边长, 期望.取宽度());
                    ASSERT_EQ(r.模块.size(), static_cast<size_t>(r.边长 * r.边长));
                    for (int32_t y = 0; y < r.边长; ++y)
                        for (int32_t x = 0; x < r.边长; ++x)
                            ASSERT_EQ(r.模块[static_cast<size_t>(y * r.边长 + x)], 期望.取值(x, y))
                                << 名 << ", version " << 版本 << " level " << l.取名称() << " at " << x << "," << y;
                }
                ++各掩码次数[static_cast<size_t>(结果[0].second.掩码)];
            }
        }
    }
    for (int32_t m = 0; m < 8; ++m) EXPECT_GT(各掩码次数[static_cast<size_t>(m)], 0) << "mask " << m << " never chosen";
}

TEST(掩码搜索, 报告版本级别和多余的数据位) {
    std::mt19937 随机(3);
    const qr::位向量类 空位;
    EXPECT_TRUE(testsupport::报告为([&] { qr::搜索掩码(空位, 1, 0); }, "矩阵应用类", "搜索掩码", "版本无效：0"));
    EXPECT_TRUE(testsupport::报告为([&] { qr::搜索掩码(空位, 1, 41); }, "矩阵应用类", "搜索掩码", "版本无效：41"));
    EXPECT_TRUE(testsupport::报告为([&] { qr::搜索掩码(空位, 4, 1); }, "矩阵应用类", "搜索掩码", "容错级别无效：4"));
    // One bit more than the cells: the builder's own report.
    const qr::位向量类 多一位 = 随机位(数据格数(2) + 1, 随机);
    EXPECT_TRUE(testsupport::报告为([&] { qr::搜索掩码(多一位, 1, 2); }, "矩阵应用类", "插入数据信息位",
                                    "数据位未被全部填充，n：359；位向量大小：360"));
    qr::字节矩阵类 m;
    m.置尺寸(25, 25);
    EXPECT_TRUE(testsupport::报告为([&] { qr::矩阵应用类().构建矩阵(多一位, 级别(1, 1, "L"), 2, 0, m); },
                                    "矩阵应用类", "插入数据信息位", "数据位未被全部填充，n：359；位向量大小：360"));
}

}  // namespace
