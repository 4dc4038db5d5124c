// Many threads encode at once through the symbol value: each result equals the same content
// encoded alone. Run under ThreadSanitizer by scripts/tsan-core.sh, with the tables left
// to initialise themselves on the first calls, which come from all threads together.
#include <gtest/gtest.h>

#include <thread>

#include "qr/encode/symbol.h"
#include "tests/encode/golden_corpus.h"

namespace {

struct 任务 {
    std::string 内容;
    qr::纠错等级 等级;
};

std::vector<任务> 制作任务(int32_t 数量) {
    std::vector<任务> 全部;
    const char 模式[] = {'N', 'A', 'B'};
    // Mostly short contents, every sixteenth one long enough for the large versions.
    for (int32_t i = 0; i < 数量; ++i) {
        const int32_t 长度 = i % 16 == 0 ? 1 + (i * 53) % 1200 : 1 + (i * 37) % 200;
        全部.push_back({golden::配方内容(模式[i % 3], 长度, static_cast<uint32_t>(i)),
                        static_cast<qr::纠错等级>(1 + i % 4)});
    }
    return 全部;
}

TEST(多线程, 八个线程同时编码的结果与单独编码相同) {
    constexpr int32_t 线程数 = 8, 每线程 = 300;
    const auto 全部 = 制作任务(线程数 * 每线程);
    std::vector<std::optional<qr::二维码符号>> 并发结果(全部.size());
    std::vector<std::thread> 线程;
    for (int32_t t = 0; t < 线程数; ++t)
        线程.emplace_back([&, t] {
            // Thread t takes every eighth task, so neighbouring contents run side by side.
            for (size_t i = static_cast<size_t>(t); i < 全部.size(); i += 线程数)
                并发结果[i] = qr::生成符号(全部[i].内容, 全部[i].等级);
        });
    for (auto& t : 线程) t.join();
    for (size_t i = 0; i < 全部.size(); ++i) {
        const qr::二维码符号 单独 = qr::生成符号(全部[i].内容, 全部[i].等级);
        ASSERT_TRUE(并发结果[i].has_value());
        EXPECT_EQ(并发结果[i]->取版本号(), 单独.取版本号()) << i;
        EXPECT_EQ(并发结果[i]->取掩码(), 单独.取掩码()) << i;
        EXPECT_EQ(并发结果[i]->取模块(), 单独.取模块()) << i;
    }
}

}  // namespace
