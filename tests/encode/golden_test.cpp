// The entry's output is fixed byte for byte: every case of the golden corpus must give the
// same version, mask and BMP hash as when the corpus was made (252 cases over all 40
// versions, the four levels, the three modes and picture sizes from the smallest that fits
// to odd and oblong ones).
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "qr/encode/qrcode.h"
#include "tests/encode/golden_corpus.h"

namespace {

struct 案例 {
    std::string 内容, 描述, 级别;
    int32_t 宽 = 0, 高 = 0, 版本 = 0, 掩码 = 0;
    std::string 哈希;
};

std::vector<案例> 读语料() {
    std::ifstream 文件(XLX_GOLDEN_FILE);
    std::vector<案例> 全部;
    std::string 行;
    while (std::getline(文件, 行)) {
        std::istringstream in(行);
        std::string 种类;
        案例 c;
        in >> 种类;
        if (种类 == "R") {
            char 模式 = 0;
            int32_t n = 0;
            uint32_t 种子 = 0;
            in >> 模式 >> n >> 种子;
            c.内容 = golden::配方内容(模式, n, 种子);
            c.描述 = 种类 + " " + 模式 + " " + std::to_string(n) + " " + std::to_string(种子);
        } else {
            std::string 十六;
            in >> 十六;
            c.内容 = golden::自十六进制(十六);
            c.描述 = c.内容;
        }
        in >> c.级别 >> c.宽 >> c.高 >> c.版本 >> c.掩码 >> c.哈希;
        if (in) 全部.push_back(c);
    }
    return 全部;
}

TEST(黄金语料, 每个案例的BMP逐字节不变) {
    qr::模块守护 模块;
    const auto 全部 = 读语料();
    ASSERT_EQ(全部.size(), 252u) << "golden_bmp.txt unreadable or cut short";
    for (const 案例& c : 全部) {
        const auto 位图 = qr::创建二维码(c.内容, c.级别, c.宽, c.高);
        char 哈希[17];
        std::snprintf(哈希, sizeof 哈希, "%016llx",
                      static_cast<unsigned long long>(golden::fnv1a64(位图.data(), 位图.size())));
        EXPECT_EQ(qr::当前二维码->取版本号(), c.版本) << c.描述 << " " << c.级别;
        EXPECT_EQ(qr::当前二维码->取掩码图案(), c.掩码) << c.描述 << " " << c.级别;
        EXPECT_EQ(哈希, c.哈希) << c.描述 << " " << c.级别 << " " << c.宽 << "x" << c.高;
    }
}

}  // namespace
