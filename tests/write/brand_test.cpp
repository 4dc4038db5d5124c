// Branded codes: data modules as dots or rounded squares and a logo in the middle, sized by
// the library from the error-correction budget. zbar must read every symbol with the largest
// logo, one that hides what it covers (noise or solid dark), in every shape, and jsQR too at
// every level; a logo larger than allowed is refused with the largest size.
#include <gtest/gtest.h>
#include <png.h>

#include <random>
#include <string>

#include "qr/model/frame.h"
#include "qr/write/png.h"
#include "qr/write/vector.h"
#include "tests/support/jsqr_decode.h"
#include "tests/support/process.h"
#include "tests/support/zbar_decode.h"
#include "tests/write/write_support.h"

namespace {

using F = qr::写出格式;

// A PNG of grey noise: what a photo or busy logo does to the modules it covers.
std::vector<uint8_t> 噪声PNG(int 边) {
    std::mt19937 随机(11);
    std::vector<uint8_t> 像素(static_cast<size_t>(边 * 边));
    for (uint8_t& p : 像素) p = static_cast<uint8_t>(随机() % 2 ? 0 : 255);
    png_image 像{};
    像.version = PNG_IMAGE_VERSION;
    像.width = static_cast<uint32_t>(边);
    像.height = static_cast<uint32_t>(边);
    像.format = PNG_FORMAT_GRAY;
    png_alloc_size_t 大小 = 0;
    EXPECT_TRUE(png_image_write_to_memory(&像, nullptr, &大小, 0, 像素.data(), 0, nullptr));
    std::vector<uint8_t> 文件(大小);
    EXPECT_TRUE(png_image_write_to_memory(&像, 文件.data(), &大小, 0, 像素.data(), 0, nullptr));
    文件.resize(大小);
    return 文件;
}

std::vector<uint8_t> 深色SVG() {
    const std::string s = "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 4 3\"><rect width=\"4\" height=\"3\" "
                          "fill=\"#102030\"/></svg>";
    return {s.begin(), s.end()};
}

qr::二维码符号 版本符号(int32_t 版本, qr::纠错等级 等级) {
    qr::编码选项 选项;
    选项.最小版本 = 选项.最大版本 = 版本;
    return qr::生成符号("BRAND", 等级, 选项);
}

TEST(标志, 最大标志下各形状仍可读) {
    testsupport::临时目录 目录;
    const std::vector<uint8_t> 标志表[] = {噪声PNG(64), 深色SVG()};
    for (int32_t v : {1, 2, 5, 7, 10, 14, 21, 27, 33, 40}) {
        const qr::二维码符号 s = 版本符号(v, qr::纠错等级::H);
        const int32_t 最大 = qr::取标志最大边长(s), n = s.取边长();
        ASSERT_GT(最大, 0) << "version " << v;
        // The square keeps clear of every pattern a reader locates the symbol by.
        for (int32_t y = (n - 最大) / 2; y < (n + 最大) / 2; ++y)
            for (int32_t x = (n - 最大) / 2; x < (n + 最大) / 2; ++x) {
                const qr::模块类别 k = qr::取模块类别(s, x, y);
                ASSERT_TRUE(k == qr::模块类别::数据 || k == qr::模块类别::校正图形) << v << ": " << x << "," << y;
            }
        for (F 格式 : {F::SVG, F::PNG})
        for (const auto& 标志 : 标志表)
            for (qr::模块形状 形状 : {qr::模块形状::方形, qr::模块形状::圆点, qr::模块形状::圆角}) {
                if (格式 == F::PNG && !qr::是PNG文件(标志)) continue;  // a raster takes a PNG logo only
                SCOPED_TRACE(std::string(qr::取格式名(格式)) + ", version " + std::to_string(v) + " logo " +
                             std::to_string(最大) + ", " + (qr::是PNG文件(标志) ? "PNG" : "SVG") + " logo, shape " +
                             std::to_string(int(形状)));
                qr::写出选项 o;
                o.倍数 = 4;
                o.数据形状 = 形状;
                o.标志 = qr::标志图{标志, 0};
                const auto 文件 = 目录 / (std::string("logo.") + qr::取格式名(格式));
                testsupport::写文件(文件, writetest::写成(s, 格式, o));
                EXPECT_EQ(writetest::外部检查(文件, 格式), "");
                const auto 图 = writetest::外部转灰度(文件, 格式);
                ASSERT_TRUE(图.has_value());
                EXPECT_EQ(testsupport::zbar解码(*图), std::vector<std::string>{"BRAND"});
            }
    }
}

// A second reader at every level: jsQR (npm) reads the same styled pictures as zbar.
TEST(标志, 每个级别最大标志下zbar和jsQR都能读) {
    testsupport::临时目录 目录;
    const std::vector<uint8_t> 标志 = 噪声PNG(64);
    for (qr::纠错等级 等级 : {qr::纠错等级::L, qr::纠错等级::M, qr::纠错等级::Q, qr::纠错等级::H})
        for (int32_t v : {2, 6, 12, 25, 40}) {
            const qr::二维码符号 s = 版本符号(v, 等级);
            if (qr::取标志最大边长(s) == 0) continue;  // no room at this level and version
            for (qr::模块形状 形状 : {qr::模块形状::圆点, qr::模块形状::圆角}) {
                SCOPED_TRACE("level " + std::string(1, qr::取等级字母(等级)) + ", version " + std::to_string(v) +
                             ", shape " + std::to_string(int(形状)));
                qr::写出选项 o;
                o.倍数 = 4;
                o.数据形状 = 形状;
                o.标志 = qr::标志图{标志, 0};
                const auto 文件 = 目录 / "level.png";
                testsupport::写文件(文件, writetest::写成(s, F::PNG, o));
                const auto 图 = writetest::外部转灰度(文件, F::PNG);
                ASSERT_TRUE(图.has_value());
                EXPECT_EQ(testsupport::zbar解码(*图), std::vector<std::string>{"BRAND"});
                EXPECT_EQ(testsupport::jsQR解码(*图), std::optional<std::string>("BRAND"));
            }
        }
}

// The pixels of a branded PNG: a dark data module's dot or rounded square row by row inside
// the module, the function patterns square, the logo's colour in its square.
TEST(标志, PNG的形状和标志逐像素画出) {
    const qr::二维码符号 s = 版本符号(5, qr::纠错等级::H);
    const int32_t n = s.取边长(), 倍 = 8, 区 = 4;
    png_image 红{};
    红.version = PNG_IMAGE_VERSION;
    红.width = 红.height = 3;
    红.format = PNG_FORMAT_RGBA;
    const std::vector<uint8_t> 红像素 = {200, 0, 0, 255, 200, 0, 0, 255, 200, 0, 0, 255, 200, 0, 0, 255, 200, 0, 0, 255,
                                         200, 0, 0, 255, 200, 0, 0, 255, 200, 0, 0, 255, 200, 0, 0, 255};
    png_alloc_size_t 大小 = 4096;
    std::vector<uint8_t> 红PNG(大小);
    ASSERT_TRUE(png_image_write_to_memory(&红, 红PNG.data(), &大小, 0, 红像素.data(), 0, nullptr));
    红PNG.resize(大小);
    const int32_t 最大 = qr::取标志最大边长(s), 方起 = (n - 最大) / 2;
    for (qr::模块形状 形状 : {qr::模块形状::圆点, qr::模块形状::圆角}) {
        SCOPED_TRACE(int(形状));
        qr::写出选项 o;
        o.倍数 = 倍;
        o.静区 = 区;
        o.数据形状 = 形状;
        o.标志 = qr::标志图{红PNG, 0};
        const std::string 文件 = writetest::写成(s, F::PNG, o);
        png_image 像{};
        像.version = PNG_IMAGE_VERSION;
        ASSERT_TRUE(png_image_begin_read_from_memory(&像, 文件.data(), 文件.size()));
        像.format = PNG_FORMAT_RGBA;
        std::vector<uint8_t> 图(PNG_IMAGE_SIZE(像));
        ASSERT_TRUE(png_image_finish_read(&像, nullptr, 图.data(), 0, nullptr));
        // Red + green + blue of the pixel: 0 black, 765 white, 200 the logo's red.
        const auto 像素 = [&](int32_t 列, int32_t 行, int32_t 内x, int32_t 内y) {
            const uint8_t* p = &图[(size_t((区 + 行) * 倍 + 内y) * 像.width + size_t((区 + 列) * 倍 + 内x)) * 4];
            return p[0] + p[1] + p[2];
        };
        int 查过 = 0;
        for (int32_t y = 0; y < n; ++y)
            for (int32_t x = 0; x < n; ++x) {
                const bool 方内 = x >= 方起 && x < 方起 + 最大 && y >= 方起 && y < 方起 + 最大;
                if (方内 || !s.是深色(x, y)) continue;
                if (qr::取模块类别(s, x, y) != qr::模块类别::数据) {
                    EXPECT_EQ(像素(x, y, 0, 0), 0) << "a pattern's corner";
                    continue;
                }
                // Centre, the middle of the top and left edges: inside both shapes; the
                // outermost corner pixel: outside both.
                ASSERT_EQ(像素(x, y, 4, 4), 0) << x << "," << y;
                ASSERT_EQ(像素(x, y, 4, 0), 0) << x << "," << y;
                ASSERT_EQ(像素(x, y, 0, 4), 0) << x << "," << y;
                ASSERT_EQ(像素(x, y, 0, 0), 765) << x << "," << y;
                ASSERT_EQ(像素(x, y, 7, 7), 765) << x << "," << y;
                ++查过;
            }
        EXPECT_GT(查过, 100);
        // The logo's red fills the middle of its square.
        EXPECT_EQ(像素(n / 2, n / 2, 4, 4), 200);
    }
}

TEST(标志, 超出最大边长被拒且消息给出最大边长) {
    const qr::二维码符号 s = 版本符号(10, qr::纠错等级::H);
    const int32_t 最大 = qr::取标志最大边长(s);
    qr::写出选项 o;
    o.标志 = qr::标志图{深色SVG(), 最大};
    EXPECT_NO_THROW(writetest::写成(s, F::SVG, o));
    for (int32_t 边 : {最大 + 2, 最大 + 1, -1, s.取边长() + 2}) {
        o.标志->边长 = 边;
        try {
            writetest::写成(s, F::SVG, o);
            ADD_FAILURE() << "side " << 边 << " accepted";
        } catch (const qr::模块异常& e) {
            EXPECT_EQ(e.取类别(), qr::异常类别::使用错误);
            EXPECT_NE(e.取记录().异常信息.find("最大为" + std::to_string(最大) + "模块"), std::string::npos) << e.报告();
        }
    }
    // The budget is what it says: the largest square passes, the next one does not.
    for (const qr::块遮挡& b : qr::计算标志遮挡(s, 最大)) EXPECT_LE(b.遮挡, b.上限);
    EXPECT_FALSE(qr::标志区可用(s, 最大 + 2));
}

TEST(标志, 只有SVG和PNG画形状和标志) {
    const qr::二维码符号 s = 版本符号(5, qr::纠错等级::H);
    qr::写出选项 有形状, 有标志, 坏标志;
    有形状.数据形状 = qr::模块形状::圆点;
    有标志.标志 = qr::标志图{深色SVG(), 0};
    坏标志.标志 = qr::标志图{{'G', 'I', 'F', '8', '9', 'a', 0, 0, 0}, 0};
    for (F 格式 : {F::BMP, F::PBM, F::PAM, F::XPM, F::EPS, F::PDF, F::UTF8, F::矩阵文本})
        for (const qr::写出选项* o : {&有形状, &有标志}) {
            SCOPED_TRACE(qr::取格式名(格式));
            std::vector<uint8_t> 出;
            EXPECT_THROW(qr::写出含PNG(s, 格式, *o, qr::输出汇(出)), qr::模块异常);
            EXPECT_TRUE(出.empty());
        }
    EXPECT_THROW(writetest::写成(s, F::SVG, 坏标志), qr::模块异常);
    EXPECT_THROW(writetest::写成(s, F::PNG, 坏标志), qr::模块异常);
    EXPECT_THROW(writetest::写成(s, F::PNG, 有标志), qr::模块异常);  // an SVG logo in a raster
}

}  // namespace
