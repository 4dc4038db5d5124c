// File sizes against independent writers of the same symbols: PNG within 10 % of qrencode's
// for pictures of the same size, SVG and PDF within twice segno's for the same matrix. The
// figures are printed for the record.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "qr/write/png.h"
#include "tests/support/process.h"
#include "tests/write/write_support.h"

namespace {

struct 例 {
    const char* 内容;
    qr::纠错等级 等级;
};
const 例 表[] = {
    {"https://example.com/", qr::纠错等级::M},
    {"HELLO WORLD 0123456789 HELLO WORLD 0123456789 HELLO WORLD", qr::纠错等级::Q},
    {"https://example.com/a/much/longer/address/with?query=1&and=2&more=3&still=4&more=5&x=0123456789abcdef0123456789",
     qr::纠错等级::L},
};

TEST(大小, PNG不超过qrencode的110百分比) {
    testsupport::临时目录 目录;
    for (const 例& c : 表) {
        for (int32_t 倍数 : {1, 4, 10}) {
            const qr::二维码符号 s = qr::生成符号(c.内容, c.等级);
            qr::写出选项 o;
            o.倍数 = 倍数;
            o.静区 = 4;
            const size_t 我们 = writetest::写成(s, qr::写出格式::PNG, o).size();
            const auto 文件 = 目录 / "qrencode.png";
            const auto r = writetest::运行({"/usr/bin/qrencode", "-l", std::string(1, qr::取等级字母(c.等级)), "-v",
                                            std::to_string(s.取版本号()), "-s", std::to_string(倍数), "-m", "4", "-8", "-o",
                                            文件.string(), c.内容});
            ASSERT_EQ(r.状态, 0) << r.错误;
            const size_t 对方 = testsupport::读文件(文件).size();
            std::printf("PNG version %d ×%d: ours %zu bytes, qrencode %zu bytes\n", s.取版本号(), 倍数, 我们, 对方);
            EXPECT_LE(我们 * 10, 对方 * 11) << "version " << s.取版本号() << " ×" << 倍数;
        }
    }
}

TEST(大小, SVG和PDF不超过segno的两倍) {
    testsupport::临时目录 目录;
    for (const 例& c : 表) {
        const qr::二维码符号 s = qr::生成符号(c.内容, c.等级);
        // segno at the same version, level and mask: a matrix of the same size and kind, though
        // not necessarily module for module ours; its files are at one unit a module with a quiet
        // zone of 4, as ours below.
        const std::string 脚本 =
            "import segno, sys\n"
            "q = segno.make(sys.argv[1], error=sys.argv[2], version=int(sys.argv[3]), mask=int(sys.argv[4]), "
            "micro=False, boost_error=False)\n"
            "q.save(sys.argv[5] + '.svg', border=4)\nq.save(sys.argv[5] + '.pdf', border=4)\n";
        const auto 前缀 = 目录 / "segno";
        const auto r = writetest::运行({"/usr/bin/python3", "-c", 脚本, c.内容, std::string(1, qr::取等级字母(c.等级)),
                                        std::to_string(s.取版本号()), std::to_string(s.取掩码()), 前缀.string()});
        ASSERT_EQ(r.状态, 0) << r.错误;
        qr::写出选项 o;
        o.倍数 = 1;
        o.静区 = 4;
        for (auto [格式, 扩展名] : {std::pair{qr::写出格式::SVG, ".svg"}, std::pair{qr::写出格式::PDF, ".pdf"}}) {
            const size_t 我们 = writetest::写成(s, 格式, o).size();
            const size_t 对方 = testsupport::读文件(前缀.string() + 扩展名).size();
            std::printf("%s version %d: ours %zu bytes, segno %zu bytes\n", qr::取格式名(格式), s.取版本号(), 我们, 对方);
            EXPECT_LE(我们, 2 * 对方) << qr::取格式名(格式) << " version " << s.取版本号();
        }
    }
}

}  // namespace
