// Text to module matrix, ours against libqrencode and the C++ QR Code generator library, on
// five workloads; and our whole entry (matrix plus a 300 x 300 BMP) against a copy of the
// BMP's size. Each peer is asked for the same thing: the given level, automatic version
// and mask, its own choice of segment modes.
//
// The program prints Google Benchmark's own lines and then one table built from the
// medians of the same run, so the ratios never mix figures from different runs.
#include <benchmark/benchmark.h>
#include <qrencode.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <map>
#include <qrcodegen/qrcodegen.hpp>
#include <string>
#include <vector>

#include "qr/encode/qrcode.h"
#include "qr/encode/render.h"
#include "qr/encode/symbol.h"

namespace {

struct 负载 {
    const char* 名;
    const char* 说明;
    std::string 内容;
    char 级别;
};

// 300 characters from the whole alphanumeric set, so the content stays in that mode.
std::string 字母数字文本(size_t 长度) {
    const std::string 字符集 = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ $%*+-./:";
    std::string s;
    for (size_t i = 0; i < 长度; ++i) s += 字符集[(i * 7 + i / 45) % 字符集.size()];
    return s;
}

// Chinese and ASCII mixed, cut at a character boundary to exactly 长度 bytes (3-byte
// characters, then ASCII to fill up).
std::string 中文字节文本(size_t 长度) {
    const std::string 段 = "二维码编码速度测试，汉字与ASCII混排 link=https://example.cn/p?id=42；";
    std::string s;
    while (s.size() + 段.size() <= 长度) s += 段;
    while (s.size() < 长度) s += 'x';
    return s;
}

// Ten digits in a changing order, so the groups of three do not all encode alike.
std::string 数字文本(size_t 长度) {
    std::string s;
    for (size_t i = 0; i < 长度; ++i) s += static_cast<char>('0' + (i * 3 + i / 10) % 10);
    return s;
}

std::string 字节文本(size_t 长度) {
    std::string s;
    for (size_t i = 0; i < 长度; ++i) s += static_cast<char>(0x20 + (i * 37 + i / 95) % 95);
    return s;
}

const std::vector<负载>& 负载表() {
    static const std::vector<负载> 表 = {
        {"W1", "link, L", "https://render.example.com/p/c/17yq18lq3slc?source=JING_LING", 'L'},
        {"W2", "100 digits, M", 数字文本(100), 'M'},
        {"W3", "300 alnum, Q", 字母数字文本(300), 'Q'},
        {"W4", "1000 B UTF-8 zh, M", 中文字节文本(1000), 'M'},
        {"W5", "2900 B, L", 字节文本(2900), 'L'},
    };
    return 表;
}

const 负载& 取负载(int64_t i) { return 负载表()[static_cast<size_t>(i)]; }

// The entry keeps its symbol in the module's globals, so it needs the module started.
qr::模块守护& 模块() {
    static qr::模块守护 守护;
    return 守护;
}


std::map<std::string, int> 版本记录;

void 记版本(const std::string& 键, int 版本) { 版本记录[键] = 版本; }

void ours_matrix(benchmark::State& state) {
    const 负载& in = 取负载(state.range(0));
    const qr::纠错等级 等级 = *qr::解析纠错等级(std::string(1, in.级别));
    int 版本 = 0;
    for (auto _ : state) {
        const qr::二维码符号 s = qr::生成符号(in.内容, 等级);
        benchmark::DoNotOptimize(s.取模块().data());
        版本 = s.取版本号();
    }
    记版本(std::string("ours/") + in.名, 版本);
}

void libqrencode_matrix(benchmark::State& state) {
    const 负载& in = 取负载(state.range(0));
    const QRecLevel l = in.级别 == 'M' ? QR_ECLEVEL_M
                        : in.级别 == 'Q' ? QR_ECLEVEL_Q
                        : in.级别 == 'H' ? QR_ECLEVEL_H
                                          : QR_ECLEVEL_L;
    int 版本 = 0;
    for (auto _ : state) {
        QRcode* c = QRcode_encodeString(in.内容.c_str(), 0, l, QR_MODE_8, 1);
        if (c == nullptr) {
            state.SkipWithError("QRcode_encodeString failed");
            break;
        }
        版本 = c->version;
        benchmark::DoNotOptimize(c->data);
        QRcode_free(c);
    }
    记版本(std::string("libqrencode/") + in.名, 版本);
}

void qrcodegen_matrix(benchmark::State& state) {
    const 负载& in = 取负载(state.range(0));
    using E = qrcodegen::QrCode::Ecc;
    const E l = in.级别 == 'M' ? E::MEDIUM : in.级别 == 'Q' ? E::QUARTILE : in.级别 == 'H' ? E::HIGH : E::LOW;
    int 版本 = 0;
    for (auto _ : state) {
        const auto segs = qrcodegen::QrSegment::makeSegments(in.内容.c_str());
        const auto c = qrcodegen::QrCode::encodeSegments(segs, l, 1, 40, -1, false);
        版本 = c.getVersion();
        benchmark::DoNotOptimize(c.getModule(0, 0));
    }
    记版本(std::string("qrcodegen/") + in.名, 版本);
}

void ours_entry_bmp300(benchmark::State& state) {
    模块();
    const 负载& in = 取负载(0);
    for (auto _ : state) benchmark::DoNotOptimize(qr::创建二维码(in.内容, "L", 300, 300));
}

// A 300 x 300 24-bit BMP: 54 header bytes and 300 rows of 900 bytes (a multiple of 4).
constexpr size_t BMP字节数 = 54 + 300 * 900;
static_assert(BMP字节数 == 270054);

void memcpy_bmp300(benchmark::State& state) {
    std::vector<uint8_t> 源(BMP字节数, 0x5A), 宿(BMP字节数);
    for (auto _ : state) {
        std::memcpy(宿.data(), 源.data(), 宿.size());
        benchmark::ClobberMemory();
        benchmark::DoNotOptimize(宿.data());
    }
}

// W1's symbol and the entry's layout of it at 300 x 300, for the two writers below.
struct W1画面 {
    qr::二维码符号 符号 = qr::生成符号(取负载(0).内容, qr::纠错等级::L);
    qr::画面布局 布局 = qr::按尺寸布局(符号.取边长(), 300, 300);
};

// Where the entry's time beyond the matrix goes: the BMP writer alone, from a finished
// symbol...
void ours_bmp300(benchmark::State& state) {
    const W1画面 w;
    for (auto _ : state) benchmark::DoNotOptimize(qr::生成BMP(w.符号, w.布局));
}

// ...and the least any writer returning a std::vector of the file can do: append the
// header, the quiet rows as fills and each symbol row as a copy of a ready row, with
// nothing drawn. The vector cannot be sized without writing every byte first, so the
// rows go in one append each. The row counts are the same layout's as the writer's.
void vector_append_bmp300(benchmark::State& state) {
    const W1画面 w;
    const auto 行长 = static_cast<size_t>(qr::BMP行字节数(w.布局.宽));
    const size_t 符号行 = static_cast<size_t>(w.符号.取边长() * w.布局.倍数),
                 上行 = static_cast<size_t>(w.布局.上边距), 下行 = static_cast<size_t>(w.布局.高) - 上行 - 符号行;
    const std::vector<uint8_t> 行(行长, 0xFF);
    const auto 头 = qr::BMP文件头(w.布局.宽, w.布局.高);
    const auto 文件长 = static_cast<size_t>(qr::BMP文件字节数(w.布局.宽, w.布局.高));
    for (auto _ : state) {
        std::vector<uint8_t> 文件;
        文件.reserve(文件长);
        文件.insert(文件.end(), 头.begin(), 头.end());
        文件.insert(文件.end(), 下行 * 行长, 0xFF);
        for (size_t i = 0; i < 符号行; ++i) 文件.insert(文件.end(), 行.begin(), 行.end());
        文件.insert(文件.end(), 上行 * 行长, 0xFF);
        benchmark::DoNotOptimize(文件.data());
    }
}

// Keeps the console output and collects the median CPU time (ns) of every benchmark.
class 中位数收集 : public benchmark::ConsoleReporter {
public:
    std::map<std::string, double> 中位数;

    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& r : runs)
            if (r.run_type == Run::RT_Aggregate && r.aggregate_name == "median")
                中位数[r.run_name.str()] = r.GetAdjustedCPUTime() * 倍率(r.time_unit);
        ConsoleReporter::ReportRuns(runs);
    }

private:
    static double 倍率(benchmark::TimeUnit u) {
        switch (u) {
            case benchmark::kSecond: return 1e9;
            case benchmark::kMillisecond: return 1e6;
            case benchmark::kMicrosecond: return 1e3;
            default: return 1.0;
        }
    }
};

double 取(const std::map<std::string, double>& m, const std::string& 键) {
    const auto it = m.find(键);
    return it == m.end() ? NAN : it->second;
}

void 打印表(const std::map<std::string, double>& m) {
    std::printf("\nText to matrix, median thread CPU time in microseconds (versions in brackets)\n");
    std::printf("%-4s %-20s %16s %16s %16s %8s\n", "", "workload", "ours", "libqrencode", "qrcodegen",
                "ours/best");
    double 对数和 = 0;
    int 个数 = 0;
    for (size_t i = 0; i < 负载表().size(); ++i) {
        const 负载& in = 负载表()[i];
        std::string 参 = "/";  // appended, not joined: g++ 12 warns falsely on "/" + string
        参 += std::to_string(i);
        const double a = 取(m, "ours_matrix" + 参) / 1e3, b = 取(m, "libqrencode_matrix" + 参) / 1e3,
                     c = 取(m, "qrcodegen_matrix" + 参) / 1e3;
        const double 比 = a / std::fmin(b, c);
        auto 格 = [&](double t, const char* 方) {
            char s[40];
            std::snprintf(s, sizeof s, "%.2f (v%d)", t, 版本记录[std::string(方) + "/" + in.名]);
            return std::string(s);
        };
        std::printf("%-4s %-20s %16s %16s %16s %8.2f\n", in.名, in.说明, 格(a, "ours").c_str(),
                    格(b, "libqrencode").c_str(), 格(c, "qrcodegen").c_str(), 比);
        if (std::isfinite(比) && 比 > 0) {
            对数和 += std::log(比);
            ++个数;
        }
    }
    std::printf("geometric mean of ours/best over %d workloads: %.2f\n", 个数, std::exp(对数和 / 个数));
    const double 入口 = 取(m, "ours_entry_bmp300") / 1e3, 矩阵 = 取(m, "ours_matrix/0") / 1e3,
                 复制 = 取(m, "memcpy_bmp300") / 1e3;
    std::printf("entry W1 300x300 BMP: whole %.2f us, beyond the matrix %.2f us, memcpy of %zu bytes %.2f us, "
                "beyond/memcpy %.2f\n",
                入口, 入口 - 矩阵, BMP字节数, 复制, (入口 - 矩阵) / 复制);
    const double 写 = 取(m, "ours_bmp300") / 1e3, 追加 = 取(m, "vector_append_bmp300") / 1e3;
    std::printf("  of which the BMP writer alone %.2f us (%.2f x memcpy); appending the same rows to a vector, "
                "nothing drawn, %.2f us (%.2f x memcpy)\n",
                写, 写 / 复制, 追加, 追加 / 复制);
}

}  // namespace

BENCHMARK(ours_matrix)->DenseRange(0, 4);
BENCHMARK(libqrencode_matrix)->DenseRange(0, 4);
BENCHMARK(qrcodegen_matrix)->DenseRange(0, 4);
BENCHMARK(ours_entry_bmp300);
BENCHMARK(memcpy_bmp300);
BENCHMARK(ours_bmp300);
BENCHMARK(vector_append_bmp300);

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    中位数收集 收集;
    benchmark::RunSpecifiedBenchmarks(&收集);
    benchmark::Shutdown();
    if (!收集.中位数.empty()) 打印表(收集.中位数);
    return 0;
}
