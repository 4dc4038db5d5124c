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

#include "qr/ecc/reed_solomon.h"
#include "qr/encode/encoder.h"
#include "qr/encode/mask_score.h"
#include "qr/encode/qrcode.h"
#include "qr/encode/render.h"
#include "qr/encode/symbol.h"
#include "qr/model/module.h"
#include "qr/model/qr_code.h"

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

// Where a workload's time goes: the steps of 生成符号 one by one, each on the inputs the step
// before gave, through the same internal calls the encode makes.
struct 步骤输入 {
    qr::二维码类 记录;
    qr::位向量类 码字;
    std::vector<int32_t> 块长;
    qr::位方阵 底;
    int32_t 级别位 = 0, 掩码 = 0;

    explicit 步骤输入(const 负载& in) {
        const auto 等级 = *qr::解析纠错等级(std::string(1, in.级别));
        const qr::容错级别类& 级别 = qr::取固定表集().级别.列表[static_cast<size_t>(等级) - 1];
        码字 = qr::编码类().生成码字(in.内容, 级别, 记录);
        级别位 = 级别.取级别位();
        const int32_t 块 = 记录.取RS块数(), 数据 = 记录.取数据字节数();
        for (int32_t b = 0; b < 块; ++b) 块长.push_back(数据 / 块 + (b >= 块 - 数据 % 块 ? 1 : 0));
        底 = qr::放置数据位(码字, 记录.取版本号());
        掩码 = qr::生成符号(in.内容, 等级).取掩码();
    }
};

步骤输入& 取步骤输入(int64_t i) {
    static std::map<int64_t, 步骤输入> 表;
    auto it = 表.find(i);
    if (it == 表.end()) it = 表.emplace(i, 步骤输入(取负载(i))).first;
    return it->second;
}

// Content to interleaved codewords: mode, bits, padding, Reed-Solomon and interleaving.
void step_codewords(benchmark::State& state) {
    const 负载& in = 取负载(state.range(0));
    const 步骤输入& 入 = 取步骤输入(state.range(0));
    for (auto _ : state) {
        qr::二维码类 记录;
        benchmark::DoNotOptimize(qr::编码类().生成码字(in.内容, 入.记录.取容错级别(), 记录).存储().data());
    }
}

// Reed-Solomon alone, every block of the symbol.
void step_reed_solomon(benchmark::State& state) {
    const 步骤输入& 入 = 取步骤输入(state.range(0));
    const int32_t e = 入.记录.取容错字节数() / 入.记录.取RS块数();
    std::vector<uint8_t> 容错(static_cast<size_t>(入.记录.取容错字节数()));
    // The data codewords, block after block, as the encoder hands them over.
    qr::位向量类 数据;
    qr::二维码类 记录;
    {
        std::vector<uint8_t> 字节(static_cast<size_t>(入.记录.取数据字节数()));
        for (size_t i = 0; i < 字节.size(); ++i) 字节[i] = static_cast<uint8_t>(i * 37 + 11);
        数据.追加字节串(字节.data(), 字节.size());
    }
    for (auto _ : state) {
        qr::计算多块容错码字(数据.存储().data(), 入.块长.data(), static_cast<int32_t>(入.块长.size()), 容错.data(), e);
        benchmark::DoNotOptimize(容错.data());
    }
}

void step_placement(benchmark::State& state) {
    const 步骤输入& 入 = 取步骤输入(state.range(0));
    for (auto _ : state) {
        const qr::位方阵 底 = qr::放置数据位(入.码字, 入.记录.取版本号());
        benchmark::DoNotOptimize(底.行.data());
    }
}

// The eight masks scored (their XOR and type information applied as the rows are read), on
// the path the processor gets (range 1 = -1) or on a given one.
void step_scoring(benchmark::State& state) {
    const 步骤输入& 入 = 取步骤输入(state.range(0));
    const qr::评分路径 路径 = state.range(1) < 0 ? qr::默认评分路径() : static_cast<qr::评分路径>(state.range(1));
    if (!qr::支持评分路径(路径)) {
        state.SkipWithError("path not on this processor");
        return;
    }
    for (auto _ : state) benchmark::DoNotOptimize(qr::评分八掩码(入.底, 入.级别位, 入.记录.取版本号(), 路径));
}

// The chosen mask applied once more and the matrix spread to one byte per cell.
void step_mask_matrix(benchmark::State& state) {
    const 步骤输入& 入 = 取步骤输入(state.range(0));
    for (auto _ : state)
        benchmark::DoNotOptimize(qr::施加掩码并展开(入.底, 入.级别位, 入.记录.取版本号(), 入.掩码).模块.data());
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
        std::printf("%-4s %-20s %16s %16s %16s %8.3f\n", in.名, in.说明, 格(a, "ours").c_str(),
                    格(b, "libqrencode").c_str(), 格(c, "qrcodegen").c_str(), 比);
        if (std::isfinite(比) && 比 > 0) {
            对数和 += std::log(比);
            ++个数;
        }
    }
    std::printf("geometric mean of ours/best over %d workloads: %.3f\n", 个数, std::exp(对数和 / 个数));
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

// W1 and W5 step by step beside the least each step could take (figures measured when the
// steps were redesigned: W5 only).
void 打印步骤(const std::map<std::string, double>& m) {
    struct 步 { const char* 名; double 下限W5; };
    std::printf("\nSteps of W1 and W5, median thread CPU time in microseconds (floor: W5's estimated least)\n");
    std::printf("%-34s %10s %10s %10s\n", "step", "W1", "W5", "W5 floor");
    auto 值 = [&](const std::string& 名, int w) { return 取(m, 名 + "/" + std::to_string(w)) / 1e3; };
    const double 总1 = 值("ours_matrix", 0), 总5 = 值("ours_matrix", 4);
    const double 码1 = 值("step_codewords", 0), 码5 = 值("step_codewords", 4);
    const double rs1 = 值("step_reed_solomon", 0), rs5 = 值("step_reed_solomon", 4);
    const double 放1 = 值("step_placement", 0), 放5 = 值("step_placement", 4);
    const double 评1 = 取(m, "step_scoring/0/-1") / 1e3, 评5 = 取(m, "step_scoring/4/-1") / 1e3;
    const double 掩1 = 值("step_mask_matrix", 0), 掩5 = 值("step_mask_matrix", 4);
    auto 行 = [](const char* 名, double a, double b, const char* 下限) {
        std::printf("%-34s %10.2f %10.2f %10s\n", 名, a, b, 下限);
    };
    行("whole text to matrix", 总1, 总5, "");
    行("scoring, 8 masks (XOR fused)", 评1, 评5, "5 / 26");
    行("bits: codewords less Reed-Solomon", 码1 - rs1, 码5 - rs5, "0.3");
    行("placement", 放1, 放5, "1.2");
    行("Reed-Solomon", rs1, rs5, "1.2");
    行("chosen mask applied, bytes out", 掩1, 掩5, "0.3");
    行("the rest", 总1 - 码1 - 放1 - 评1 - 掩1, 总5 - 码5 - 放5 - 评5 - 掩5, "");
    static const char* 路径名[] = {"portable", "POPCNT", "AVX2 4 lanes", "AVX-512 8 lanes"};
    for (int p = 0; p < 4; ++p) {
        const std::string 键1 = "step_scoring/0/" + std::to_string(p), 键5 = "step_scoring/4/" + std::to_string(p);
        std::printf("  scoring on path %-17s %10.2f %10.2f\n", 路径名[p], 取(m, 键1) / 1e3, 取(m, 键5) / 1e3);
    }
}

}  // namespace

BENCHMARK(step_codewords)->Arg(0)->Arg(4);
BENCHMARK(step_reed_solomon)->Arg(0)->Arg(4);
BENCHMARK(step_placement)->Arg(0)->Arg(4);
BENCHMARK(step_scoring)->ArgsProduct({{0, 4}, {-1, 0, 1, 2, 3}});
BENCHMARK(step_mask_matrix)->Arg(0)->Arg(4);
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
    if (!收集.中位数.empty()) {
        std::printf("\nBuild: %s\n", XLX_BENCH_BUILD);
        打印表(收集.中位数);
        打印步骤(收集.中位数);
    }
    return 0;
}
