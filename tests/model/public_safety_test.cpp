// Calls a program can make through the public classes with arguments outside their range:
// each one is refused with the module's report and touches no memory outside the object.
// Run under AddressSanitizer and -D_GLIBCXX_ASSERTIONS (scripts/sanitize.sh) a call that
// slipped past its check would also show up there.
#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <string>
#include <vector>

#include "qr/encode/encoder.h"
#include "qr/model/bit_vector.h"
#include "qr/model/byte_matrix.h"
#include "qr/model/module.h"
#include "qr/model/qr_code.h"
#include "tests/support/expect_report.h"

namespace {

using namespace qr;
using testsupport::报告为;

位向量类 位串(const std::string& 二进制) {
    位向量类 v;
    for (char c : 二进制) v.追加位(c == '1');
    return v;
}

字节矩阵类 三乘二() {
    字节矩阵类 m;
    m.置尺寸(3, 2);
    return m;
}

struct 越界调用 {
    const char* 名称;
    std::function<void()> 调用;
    const char* 来源;
    const char* 方法;
    std::string 信息;
};

class 公开操作 : public ::testing::Test {
protected:
    static void SetUpTestSuite() { 初始化模块(); }
    static void TearDownTestSuite() { 销毁模块(); }
};

TEST_F(公开操作, 越界参数被报告) {
    const std::string 坐标 = "坐标超出范围，当前值为：";
    const std::vector<越界调用> 表 = {
        // A replaced array must still hold every bit: 9 bits need 2 bytes.
        {"置字节数组短于位数", [] { 位串("101010101").置字节数组({0xFF}); }, "位向量类", "置字节数组",
         "字节数组长度不足，当前值为：1"},
        {"置字节数组为空", [] { 位串("1").置字节数组({}); }, "位向量类", "置字节数组", "字节数组长度不足，当前值为：0"},
        {"追加字节不在字节边界", [] { 位串("101").追加字节(5); }, "位向量类", "追加字节", "位数不是8的倍数，当前值为：3"},
        {"取值x等于宽度", [] { 三乘二().取值(3, 0); }, "字节矩阵类", "取值", 坐标 + "(3,0)"},
        {"取值y等于高度", [] { 三乘二().取值(0, 2); }, "字节矩阵类", "取值", 坐标 + "(0,2)"},
        {"取值x为负", [] { 三乘二().取值(-1, 0); }, "字节矩阵类", "取值", 坐标 + "(-1,0)"},
        {"取值y为最小整数", [] { 三乘二().取值(0, INT_MIN); }, "字节矩阵类", "取值", 坐标 + "(0,-2147483648)"},
        {"取值新矩阵的占位格", [] { 字节矩阵类().取值(0, 0); }, "字节矩阵类", "取值", 坐标 + "(0,0)"},
        {"置值x等于宽度", [] { 三乘二().置值(3, 1, 1); }, "字节矩阵类", "置值", 坐标 + "(3,1)"},
        {"置值y为负", [] { 三乘二().置值(0, -1, 1); }, "字节矩阵类", "置值", 坐标 + "(0,-1)"},
        {"置尺寸宽为负", [] { 字节矩阵类().置尺寸(-1, 2); }, "字节矩阵类", "置尺寸", "宽度超出范围，当前值为：-1"},
        {"置尺寸宽为零", [] { 字节矩阵类().置尺寸(0, 0); }, "字节矩阵类", "置尺寸", "宽度超出范围，当前值为：0"},
        {"置尺寸高为零", [] { 字节矩阵类().置尺寸(2, 0); }, "字节矩阵类", "置尺寸", "高度超出范围，当前值为：0"},
        {"置尺寸高为最小整数", [] { 字节矩阵类().置尺寸(1, INT_MIN); }, "字节矩阵类", "置尺寸",
         "高度超出范围，当前值为：-2147483648"},
        {"记录的矩阵取值越界", [] {
             二维码类 记录;
             记录.置矩阵(三乘二());
             记录.矩阵取值(0, 2);
         }, "字节矩阵类", "取值", 坐标 + "(0,2)"},
        // A default-made level has ordinal 0: there is no block set at index -1.
        {"初始化二维码默认级别", [] {
             二维码类 记录;
             编码类().初始化二维码(10, 容错级别类(), 模式组->字节, 记录);
         }, "版本类", "取容错块组", "容错级别序号超出范围，当前值为：0"},
        {"取容错块组序号5", [] {
             容错级别类 级别;
             级别.置级别信息(5, 0, "X");
             (*版本表)[0].取容错块组(级别);
         }, "版本类", "取容错块组", "容错级别序号超出范围，当前值为：5"},
        {"未设置的版本取容错块组", [] { 版本类().取容错块组(容错级别组->L); }, "版本类", "取容错块组",
         "容错级别序号超出范围，当前值为：1"},
    };
    for (const 越界调用& c : 表) EXPECT_TRUE(报告为(c.调用, c.来源, c.方法, c.信息)) << c.名称;
}

// A refused call leaves the object as it was, so the bits read afterwards are the bits held.
TEST(位向量安全, 被拒的调用不改变向量) {
    struct 情形 {
        const char* 位;
        std::function<void(位向量类&)> 调用;
    };
    const std::vector<情形> 表 = {
        {"101010101", [](位向量类& v) { v.置字节数组({0xFF}); }},
        {"101", [](位向量类& v) { v.追加字节(0xFF); }},
    };
    for (const 情形& c : 表) {
        位向量类 v = 位串(c.位);
        EXPECT_THROW(c.调用(v), 模块异常) << c.位;
        EXPECT_EQ(v.到字符串(), 位串(c.位).到字符串()) << c.位;
        EXPECT_EQ(v.取字节数组().字节组, 位串(c.位).取字节数组().字节组) << c.位;
    }
}

TEST(位向量安全, 空数组上追加从32字节重新开始) {
    位向量类 v;
    v.置字节数组({});
    v.追加位(1);
    v.追加数值位(0xAB, 8);
    EXPECT_EQ(v.取大小(), 9);
    const auto 字节 = v.取字节数组().字节组;
    ASSERT_EQ(字节.size(), 32u);
    EXPECT_EQ(字节[0], 0xD5);
    EXPECT_EQ(字节[1], 0x80);
}

}  // namespace
