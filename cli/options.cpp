/*
 * Turns argv into a 选项 record and maps output formats to their names, extensions and binary flag.
 * 解析命令行 drives getopt_long over the short-option string and the long-option table, and sends each
 * option's text through a 读… helper that checks it and throws 用法错误 with a one-line message.
 * Unknown options and missing values are reworded from getopt's globals optind, optopt and optarg.
 * After the loop it takes at most one CONTENT word and runs 检查搭配, which rejects options that
 * cannot go together. The format table backs the name, extension and binary lookups and 选定格式, and
 * 取编码选项 turns the parsed record into the library's qr::编码选项.
 */
#include "cli/options.h"

#include <getopt.h>
#include <iconv.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cstring>
#include <tuple>
#include <utility>
#include <vector>

#include "qr/encode/segment.h"
#include "qr/encode/symbol.h"

namespace cli {

// Compares ignoring '-' and '_' and ASCII case: "utf-8", "UTF_8" and "Utf8" all become "UTF8" and
// count as UTF-8, so the iconv check in 读编码 is skipped for any of them.
bool 文本编码::是UTF8() const {
    std::string 名;
    for (char c : 名称)
        if (c != '-' && c != '_') 名 += static_cast<char>(c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c);
    return 名 == "UTF8";
}

namespace {

// One row of 格式表; the rows with 二进制 set are exactly the formats the help text says are not written
// to a terminal.
struct 格式信息 {
    输出格式 格式;
    const char* 名称;
    const char* 扩展名;
    bool 二进制;
    bool 按扩展名;  // an output file's extension selects it
};

// The terminal drawings get their own extensions so that .txt keeps meaning the 0/1 matrix.
constexpr std::array<格式信息, 18> 格式表{{
    {输出格式::bmp, "bmp", "bmp", true, true},
    {输出格式::png, "png", "png", true, true},
    {输出格式::svg, "svg", "svg", false, true},
    {输出格式::txt, "txt", "txt", false, true},
    {输出格式::utf8, "utf8", "utf8", false, false},
    {输出格式::utf8i, "utf8i", "utf8i", false, false},
    {输出格式::ansi, "ansi", "ansi", false, false},
    {输出格式::ansiutf8, "ansiutf8", "ansiutf8", false, false},
    {输出格式::pbm, "pbm", "pbm", true, true},
    {输出格式::pgm, "pgm", "pgm", true, true},
    {输出格式::pam, "pam", "pam", true, true},
    {输出格式::xpm, "xpm", "xpm", false, true},
    {输出格式::xbm, "xbm", "xbm", false, true},
    {输出格式::eps, "eps", "eps", false, true},
    {输出格式::pdf, "pdf", "pdf", true, true},
    {输出格式::ascii, "ascii", "ascii", false, false},
    {输出格式::asciii, "asciii", "asciii", false, false},
    {输出格式::datauri, "datauri", "uri", false, false},
}};

// 格式表 has one row for each of the 18 enumerators of 输出格式, so the search always finds a row and
// dereferencing its result is sound.
const 格式信息& 查格式(输出格式 格式) {
    return *std::find_if(格式表.begin(), 格式表.end(),
                         [格式](const 格式信息& 项) { return 项.格式 == 格式; });
}

// Only ASCII letters are lowered; bytes of a UTF-8 character pass through unchanged, so a
// non-ASCII name simply matches nothing.
std::string 小写(std::string_view 文本) {
    std::string 结果(文本);
    for (char& c : 结果)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return 结果;
}

// Accepts only the whole text as one decimal number that fits int32_t. from_chars takes no leading
// '+' or space, so "+5", " 5", "12a" (stops at 'a') and "99999999999" (out of range) all give
// nullopt; "-3" gives -3, which the range checks of the callers then reject.
std::optional<int32_t> 读整数(std::string_view 文本) {
    int32_t 值 = 0;
    const char* 尾 = 文本.data() + 文本.size();
    auto [停处, 错误] = std::from_chars(文本.data(), 尾, 值);
    if (文本.empty() || 错误 != std::errc() || 停处 != 尾) return std::nullopt;
    return 值;
}

// A whole number of at least 下限, for the option 名.
int32_t 读下限整数(std::string_view 名, std::string_view 文本, int32_t 下限) {
    // 下限 is inclusive: a margin of "0" passes with 下限 0, a scale of "0" fails with 下限 1.
    auto 值 = 读整数(文本);
    if (!值 || *值 < 下限)
        throw 用法错误("invalid " + std::string(名) + " '" + std::string(文本) + "': expected a whole number of at least " +
                       std::to_string(下限));
    return *值;
}

// "N" for N x N, or "WxH", each from 1 to 最大画面边 pixels.
std::pair<int32_t, int32_t> 读尺寸(std::string_view 文本) {
    // Without an 'x', substr(0, npos) is the whole text and the height copies the width. "300"
    // gives 300x300 and "300x200" gives 300 by 200. "x5" leaves an empty width and "300X" an empty
    // height, and both fail 读整数.
    auto 叉 = 文本.find_first_of("xX");
    auto 宽 = 读整数(文本.substr(0, 叉));
    auto 高 = 叉 == std::string_view::npos ? 宽 : 读整数(文本.substr(叉 + 1));
    if (!宽 || !高 || *宽 < 1 || *高 < 1)
        throw 用法错误("invalid size '" + std::string(文本) +
                       "': expected N or WxH in pixels, each at least 1, e.g. 300 or 300x200");
    // Checked after the lower bound so that an unparsable or non-positive size gets the format
    // message, and a size that only fails the cap gets the limit message.
    if (*宽 > 最大画面边 || *高 > 最大画面边)
        throw 用法错误("size '" + std::string(文本) + "' is too large: the largest picture is " +
                       std::to_string(最大画面边) + "x" + std::to_string(最大画面边) + " pixels");
    return {*宽, *高};
}

// --dpi: pixels per metre must fit the 31 bits PNG and BMP keep them in.
int32_t 读DPI(std::string_view 文本) {
    // Goes through the lower-bound helper first, so text that is not a number and a value of 0
    // share its message.
    const int32_t 值 = 读下限整数("dpi", 文本, 1);
    if (值 > 最大DPI)
        throw 用法错误("invalid dpi '" + std::string(文本) + "': the largest resolution a PNG or BMP holds is " +
                       std::to_string(最大DPI));
    return 值;
}

// Any encoding iconv can convert to UTF-8, checked here so that a typo is a usage error.
文本编码 读编码(std::string_view 文本) {
    // UTF-8 under any spelling is returned as the canonical 文本编码::utf8, so later comparisons and
    // 是UTF8 checks see one name for it.
    文本编码 编码{std::string(文本)};
    if (编码.是UTF8()) return 文本编码::utf8;
    // An empty name is sent straight to the failure path without calling iconv_open. For any other
    // name, opening a conversion to UTF-8 is the test that iconv knows it, and the handle is
    // closed at once since only the answer is kept.
    iconv_t 句柄 = 文本.empty() ? reinterpret_cast<iconv_t>(-1) : iconv_open("UTF-8", 编码.名称.c_str());
    if (句柄 == reinterpret_cast<iconv_t>(-1))
        throw 用法错误("unknown encoding '" + std::string(文本) +
                       "': expected utf-8 or a name iconv knows, such as gbk, gb18030, big5 or latin1 (iconv -l)");
    iconv_close(句柄);
    return 编码;
}

// The text is checked here but stored as written, case included, for the module to parse again.
std::string 读级别(std::string_view 文本) {
    if (!qr::解析纠错等级(文本))
        throw 用法错误("unknown level '" + std::string(文本) + "': expected L, M, Q or H (any case)");
    return std::string(文本);
}

// Returns -1 for a byte that is not a hex digit, which 读颜色 uses as its test before it does any
// arithmetic.
int 十六进制值(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// 名 only labels the error message. "transparent" is matched in any case; otherwise an optional '#'
// is dropped and exactly 6 or 8 hex digits must remain, so "#" alone or "FFF" fails.
颜色 读颜色(std::string_view 名, std::string_view 文本) {
    // White under the alpha: a viewer or decoder that drops the alpha shows light, not a
    // black square.
    if (小写(文本) == "transparent") return {255, 255, 255, 0};
    std::string_view 码 = 文本.substr(!文本.empty() && 文本[0] == '#' ? 1 : 0);
    const bool 合格 = (码.size() == 6 || 码.size() == 8) &&
                      std::all_of(码.begin(), 码.end(), [](char c) { return 十六进制值(c) >= 0; });
    if (!合格)
        throw 用法错误("invalid " + std::string(名) + " colour '" + std::string(文本) +
                       "': expected RRGGBB, RRGGBBAA (hex) or transparent");
    // Each byte is two digits, high then low: "FF8000" gives 255, 128 and 0, and without a fourth
    // pair the alpha is 255 (opaque).
    auto 字节 = [&](size_t i) { return static_cast<uint8_t>(十六进制值(码[i]) * 16 + 十六进制值(码[i + 1])); };
    return {字节(0), 字节(2), 字节(4), 码.size() == 8 ? 字节(6) : uint8_t{255}};
}

// Starts at 1000 so that no long-only option value can equal a short option's character, each of
// which is below 128.
enum 长选项 : int {
    选项信息 = 1000, 选项编码, 选项批量, 选项版本, 选项缩放, 选项深色, 选项浅色, 选项DPI, 选项优化, 选项ECI, 选项校验,
    选项精确, 选项严格版本, 选项掩码, 选项提升, 选项日本汉字, 选项中国汉字, 选项符号数, 选项类别颜色, 选项形状,
    选项标志
};
// Numbered apart from the list above, which the symbol options extend.
constexpr int 选项覆盖 = 1100;

// Every row has a null flag, so getopt_long returns the val column itself, a letter or a 长选项
// value. The all-zero last row ends the table and is what 长选项候选 stops at.
constexpr option 长选项表[] = {
    {"input", required_argument, nullptr, 'i'},
    {"level", required_argument, nullptr, 'l'},
    {"size", required_argument, nullptr, 's'},
    {"output", required_argument, nullptr, 'o'},
    {"format", required_argument, nullptr, 't'},
    {"margin", required_argument, nullptr, 'm'},
    {"scale", required_argument, nullptr, 选项缩放},
    {"dark", required_argument, nullptr, 选项深色},
    {"light", required_argument, nullptr, 选项浅色},
    {"dpi", required_argument, nullptr, 选项DPI},
    {"jobs", required_argument, nullptr, 'j'},
    {"optimize", no_argument, nullptr, 选项优化},
    {"eci", optional_argument, nullptr, 选项ECI},
    {"exact", no_argument, nullptr, 选项精确},
    {"symversion", required_argument, nullptr, 'v'},
    {"strict-version", no_argument, nullptr, 选项严格版本},
    {"mask", required_argument, nullptr, 选项掩码},
    {"boost", no_argument, nullptr, 选项提升},
    {"8bit", no_argument, nullptr, '8'},
    {"kanji", no_argument, nullptr, 选项日本汉字},
    {"hanzi", no_argument, nullptr, 选项中国汉字},
    {"micro", no_argument, nullptr, 'M'},
    {"structured", no_argument, nullptr, 'S'},
    {"symbols", required_argument, nullptr, 选项符号数},
    {"kind-color", required_argument, nullptr, 选项类别颜色},
    {"shape", required_argument, nullptr, 选项形状},
    {"logo", required_argument, nullptr, 选项标志},
    {"verify", no_argument, nullptr, 选项校验},
    {"info", no_argument, nullptr, 选项信息},
    {"encoding", required_argument, nullptr, 选项编码},
    {"batch", required_argument, nullptr, 选项批量},
    {"force", no_argument, nullptr, 选项覆盖},
    {"help", no_argument, nullptr, 'h'},
    {"version", no_argument, nullptr, 选项版本},
    {nullptr, 0, nullptr, 0},
};

// The leading ':' makes getopt return ':' for a missing value instead of '?', which lets 解析命令行
// tell that case apart from an unknown option. A letter followed by ':' takes a value.
constexpr const char* 短选项 = ":i:l:s:o:t:m:j:v:8MSh";

bool 短选项要值(char c) {
    // The search starts after the leading ':', and ':' itself is excluded, so only letters
    // followed by ':' in the string count as taking a value.
    const char* 处 = std::strchr(短选项 + 1, c);
    return c != ':' && 处 && 处[1] == ':';
}

// The long options whose names start with what the user wrote ("--in" → input, info).
std::vector<std::string> 长选项候选(std::string_view 写法) {
    std::vector<std::string> 候选;
    for (const option* 项 = 长选项表; 项->name; ++项)
        if (std::string_view(项->name).rfind(写法, 0) == 0) 候选.push_back(std::string("--") + 项->name);
    return 候选;
}

// getopt reports a short option byte by byte; this finds the first unknown one as the
// user typed it, a whole UTF-8 character for "-福". Walks argv as getopt does: values of
// options are skipped, "--" ends the options.
std::string 首个未知短选项(int argc, char** argv) {
    // Every word is scanned, not only those at the front, since getopt_long can meet options after
    // the content.
    for (int i = 1; i < argc; ++i) {
        std::string_view 参 = argv[i];
        if (参 == "--") break;
        // A lone "-", non-option words and long options are passed over; only words of the form
        // "-x…" hold short options.
        if (参.size() < 2 || 参[0] != '-' || 参[1] == '-') continue;
        for (size_t k = 1; k < 参.size(); ++k) {
            const char c = 参[k];
            // Bytes of 0x80 and above are never known, so each byte of a UTF-8 character counts as
            // unknown here.
            const bool 已知 = static_cast<unsigned char>(c) < 0x80 && c != ':' && std::strchr(短选项 + 1, c);
            if (!已知) {
                size_t 长 = 1;
                // A lead byte of 0xC0 or more is followed by continuation bytes of the form
                // 10xxxxxx, and all of them are taken, so the whole character is reported rather
                // than one stray byte.
                if (static_cast<unsigned char>(c) >= 0xC0)
                    while (k + 长 < 参.size() && (static_cast<unsigned char>(参[k + 长]) & 0xC0) == 0x80) ++长;
                return "-" + std::string(参.substr(k, 长));
            }
            // A value-taking letter ends the word: "-lM" holds its value inside the word, while
            // "-l M" puts it in the next word, which must be skipped or it would be scanned as
            // options.
            if (短选项要值(c)) {
                if (k + 1 == 参.size()) ++i;  // the value is the next argument
                break;
            }
        }
    }
    return {};
}

[[noreturn]] void 报未知选项(int argc, char** argv) {
    // Only the text of a long option is read from this word. For an unknown short option the word
    // comes from the argv scan instead, and this text is used only when the scan finds nothing.
    const std::string_view 原文 = argv[optind - 1];
    if (原文.rfind("--", 0) == 0 && 原文.size() > 2) {
        // With no '=' in the word, npos - 2 is still huge and substr keeps everything after "--";
        // with "--scale=3" it keeps "scale".
        const std::string_view 写法 = 原文.substr(2, 原文.find('=') - 2);
        const std::string 名 = "--" + std::string(写法);
        // getopt names a known long option in optopt, an unknown one with 0.
        if (optopt != 0 && 原文.find('=') != std::string_view::npos)
            throw 用法错误("option '" + 名 + "' takes no value");
        // getopt_long rejects an abbreviation that matches several options as well, so more than
        // one candidate is reported as ambiguous and the others fall to the plain unknown message.
        if (auto 候选 = 长选项候选(写法); 候选.size() > 1) {
            std::string 列表;
            for (const auto& 项 : 候选) 列表 += (列表.empty() ? "" : ", ") + 项;
            throw 用法错误("ambiguous option '" + 名 + "' (" + 列表 + ")");
        }
        throw 用法错误("unknown option '" + 名 + "'");
    }
    std::string 名 = 首个未知短选项(argc, argv);
    throw 用法错误("unknown option '" + (名.empty() ? std::string(原文) : 名) + "'");
}

// The option whose value is missing, as the user wrote it.
std::string 缺值选项(char** argv) {
    // For a long option the name is cut at '=', so "--size=" reads as "--size". For a short one
    // optopt holds the letter, so "-l" at the end of the line is reported as "-l" even when it was
    // grouped as "-8l".
    std::string 原文 = argv[optind - 1];
    if (原文.rfind("--", 0) == 0) return 原文.substr(0, 原文.find('='));
    // The range test keeps a long-only value (1000 and up) from being cast to a character; such an
    // option never reaches here, since its word starts with "--".
    if (optopt > 0 && optopt < 128) return std::string("-") + static_cast<char>(optopt);
    return 原文;
}

// A whole number 下限..上限, for the option 名.
int32_t 读范围整数(std::string_view 名, std::string_view 文本, int32_t 下限, int32_t 上限) {
    // Both bounds are inclusive: the mask takes 0..7, so "7" passes and "8" fails.
    auto 值 = 读整数(文本);
    if (!值 || *值 < 下限 || *值 > 上限)
        throw 用法错误("invalid " + std::string(名) + " '" + std::string(文本) + "': expected a whole number from " +
                       std::to_string(下限) + " to " + std::to_string(上限));
    return *值;
}

std::string 读ECI字符集(std::string_view 文本) {
    // A negative designator from the library is read as an unknown name; the name is kept as the
    // user wrote it.
    if (qr::查找ECI指示符(文本) < 0)
        throw 用法错误("unknown ECI character set '" + std::string(文本) +
                       "': expected utf-8, iso-8859-1 ... iso-8859-16, shift_jis, windows-1250/1251/1252/1256, "
                       "us-ascii, big5, gb2312, gbk, euc-kr or gb18030");
    return std::string(文本);
}

// KIND=DARK[/LIGHT]: the kinds by the names --help lists.
选项::类别颜色 读类别颜色(std::string_view 文本) {
    // The position in this list is the kind number stored in 类别颜色, so the order is part of the
    // contract with qr::模块类别 and the help text.
    static constexpr std::array<std::string_view, 9> 名{"quiet-zone", "finder", "separator", "timing", "alignment",
                                                       "format", "version", "dark-module", "data"};
    const size_t 等号 = 文本.find('=');
    const auto 处 = std::find(名.begin(), 名.end(), 文本.substr(0, 等号));
    // The kind is compared before '=' is checked; when there is no '=', substr(0, npos) is the
    // whole text and the error is reported anyway.
    if (等号 == std::string_view::npos || 处 == 名.end())
        throw 用法错误("invalid --kind-color '" + std::string(文本) +
                       "': expected KIND=DARK[/LIGHT], KIND one of quiet-zone, finder, separator, timing, "
                       "alignment, format, version, dark-module, data");
    选项::类别颜色 结果{static_cast<int>(处 - 名.begin()), std::nullopt, std::nullopt};
    const std::string_view 色 = 文本.substr(等号 + 1);
    const size_t 斜 = 色.find('/');
    // Either half may be left out: "data=000000" sets only the dark colour, "data=/FFFFFF" only
    // the light one, and "data=" neither, which leaves --dark and --light in force.
    if (!色.substr(0, 斜).empty()) 结果.深 = 读颜色("kind", 色.substr(0, 斜));
    if (斜 != std::string_view::npos) 结果.浅 = 读颜色("kind", 色.substr(斜 + 1));
    return 结果;
}

// Returns the numbers the 形状 field documents: 0 square, 1 dot, 2 rounded.
int 读形状(std::string_view 文本) {
    if (文本 == "square") return 0;
    if (文本 == "dot") return 1;
    if (文本 == "rounded") return 2;
    throw 用法错误("unknown shape '" + std::string(文本) + "': expected square, dot or rounded");
}

// Rejects option pairs the encoder or --verify cannot honour. It runs after the whole command line
// is read, so the order of the options does not matter.
void 检查符号搭配(const 选项& 选) {
    if (选.严格版本 && !选.符号版本) throw 用法错误("--strict-version needs -v N");
    if (选.原始字节 && (选.日本汉字 || 选.中国汉字))
        throw 用法错误("-8 encodes the bytes as they are: no --kanji or --hanzi with it");
    if (选.原始字节 && !选.编码.是UTF8())
        throw 用法错误("-8 reads the content as bytes: no --encoding with it");
    // Designator 26 is the one --eci alone declares, for UTF-8 data. Any other set means the text
    // is first converted to that set's bytes, and those bytes cannot also go through Kanji or
    // Hanzi mode.
    if (选.ECI字符集 && qr::查找ECI指示符(*选.ECI字符集) != 26 && (选.日本汉字 || 选.中国汉字))
        throw 用法错误("--eci " + *选.ECI字符集 + " encodes the converted bytes: no --kanji or --hanzi with it");
    if (选.校验 && 选.中国汉字) throw 用法错误("--verify cannot check --hanzi: zbar does not read Hanzi mode");
    if (选.微型 && (选.中国汉字 || 选.声明UTF8 || 选.结构链接))
        throw 用法错误("Micro QR has no Hanzi mode, no ECI and no structured append: leave out -M or those options");
    if (选.微型 && 选.校验) throw 用法错误("--verify cannot check Micro QR: zbar does not read it");
    // The level is checked only when -l was given; a missing one is left for the encoder to
    // choose.
    if (选.微型 && 选.级别 && qr::解析纠错等级(*选.级别) == qr::纠错等级::H)
        throw 用法错误("Micro QR has no level H: use -l L, M or Q");
    // The mask is range-checked against 0..7 while parsing, so only the Micro QR limit is left to
    // check here.
    if (选.微型 && 选.掩码 && *选.掩码 > 3) throw 用法错误("Micro QR has masks 0 to 3");
    if (选.符号数 && !选.结构链接) throw 用法错误("--symbols needs -S");
    if (选.结构链接 && 选.批量文件) throw 用法错误("-S writes several pictures for one content: not with --batch");
    if (选.结构链接 && 选.ECI字符集 && qr::查找ECI指示符(*选.ECI字符集) != 26)
        throw 用法错误("-S splits UTF-8 text or bytes: --eci with a character set is not available with it");
}

void 检查搭配(const 选项& 选) {
    // Symbol checks come first, so a batch run with a bad symbol pairing is reported by its symbol
    // message.
    检查符号搭配(选);
    if (选.批量文件) {
        if (选.内容 || 选.输入文件) throw 用法错误("--batch takes its contents from FILE: no CONTENT or -i with it");
        // "-" is the default of 输出, so a --batch without -o fails here too.
        if (选.输出 == "-") throw 用法错误("--batch needs -o DIR for the files it writes");
        return;
    }
    if (选.内容 && 选.输入文件) throw 用法错误("give the content either as CONTENT or with -i FILE, not both");
}

}  // namespace

// The name is matched in any ASCII case; "PNG" gives png.
std::optional<输出格式> 按名称取格式(std::string_view 名称) {
    std::string 名 = 小写(名称);
    for (const auto& 项 : 格式表)
        if (名 == 项.名称) return 项.格式;
    return std::nullopt;
}

std::optional<输出格式> 按扩展名取格式(std::string_view 路径) {
    // A dot counts only when it lies after the last '/': "out.d/qr" has no extension and gives
    // bmp, as does "qr". "a.PNG" gives png. "a.utf8" and "a.uri" give nullopt, since their rows
    // have 按扩展名 false, and "file." has an empty extension, which also gives nullopt.
    auto 点 = 路径.rfind('.');
    auto 斜杠 = 路径.rfind('/');
    if (点 == std::string_view::npos || (斜杠 != std::string_view::npos && 点 < 斜杠)) return 输出格式::bmp;
    std::string 扩展 = 小写(路径.substr(点 + 1));
    for (const auto& 项 : 格式表)
        if (项.按扩展名 && 扩展 == 项.扩展名) return 项.格式;
    return std::nullopt;
}

输出格式 选定格式(const 选项& 选, bool 标准输出是终端) {
    // Precedence is -t, then batch (always bmp without -t), then standard output, then the file's
    // extension.
    if (选.格式) return *选.格式;
    if (选.批量文件) return 输出格式::bmp;
    if (选.输出 == "-") return 标准输出是终端 ? 输出格式::ansiutf8 : 输出格式::png;
    if (auto 格式 = 按扩展名取格式(选.输出)) return *格式;
    throw 用法错误("unknown extension of '" + 选.输出 + "': use .bmp, .png, .svg, .txt, .pbm, .pgm, .pam, .xpm, .xbm, .eps or .pdf, or give -t FORMAT");
}

qr::编码选项 取编码选项(const 选项& 选) {
    qr::编码选项 o;
    o.分段优化 = 选.优化分段;
    o.声明UTF8 = 选.声明UTF8;
    // A version asked for, like --optimize, means the smallest symbol the standard allows.
    o.精确容量 = 选.精确容量 || 选.优化分段 || 选.符号版本.has_value();
    o.微型 = 选.微型;
    o.最小版本 = 选.符号版本.value_or(1);
    // -S -v N makes symbols of version N, as other tools do.
    o.最大版本 = 选.严格版本 || (选.结构链接 && 选.符号版本) ? o.最小版本 : 选.微型 ? 4 : 40;
    // -1 is what the library gets when --mask is absent.
    o.掩码 = 选.掩码.value_or(-1);
    o.提升等级 = 选.提升等级;
    o.日本汉字 = 选.日本汉字;
    o.中国汉字 = 选.中国汉字;
    return o;
}

// These three read one column each from the table row that 查格式 finds.
const char* 格式名称(输出格式 格式) { return 查格式(格式).名称; }
const char* 格式扩展名(输出格式 格式) { return 查格式(格式).扩展名; }
bool 是二进制格式(输出格式 格式) { return 查格式(格式).二进制; }

选项 解析命令行(int argc, char** argv) {
    选项 选;
    // optind is reset to 1 so that parsing starts from the first argument again each time this is
    // called.
    opterr = 0;  // we word the message ourselves
    optind = 1;
    int 字符;
    while ((字符 = getopt_long(argc, argv, 短选项, 长选项表, nullptr)) != -1) {
        switch (字符) {
            case 'i': 选.输入文件 = optarg; break;
            case 'l': 选.级别 = 读级别(optarg); break;
            // 读尺寸 returns both sides together, so a single "300" fills width and height alike.
            case 's': std::tie(选.宽度, 选.高度) = 读尺寸(optarg); break;
            case 'o': 选.输出 = optarg; break;
            case 't':
                选.格式 = 按名称取格式(optarg);
                if (!选.格式)
                    throw 用法错误(std::string("unknown format '") + optarg +
                                   "': expected bmp, png, svg, txt, utf8, utf8i, ansi, ansiutf8, pbm, pgm, pam, "
                                   "xpm, xbm, eps, pdf, ascii, asciii or datauri");
                break;
            case 'm':
                选.边距 = 读下限整数("margin", optarg, 0);
                // Recorded apart from the value, since 4 is also the default; it is the only way
                // to tell whether a Micro QR margin was asked for.
                选.边距已给 = true;
                break;
            case 选项缩放: 选.缩放 = 读下限整数("scale", optarg, 1); break;
            case 选项深色: 选.深色 = 读颜色("dark", optarg); break;
            case 选项浅色: 选.浅色 = 读颜色("light", optarg); break;
            case 选项DPI: 选.dpi = 读DPI(optarg); break;
            case 'j': 选.任务数 = 读下限整数("jobs", optarg, 1); break;
            case 选项优化: 选.优化分段 = true; break;
            case 选项ECI:
                选.声明UTF8 = true;
                // "--eci NAME" as well as "--eci=NAME" when the next word names a set.
                if (!optarg && optind < argc && qr::查找ECI指示符(argv[optind]) >= 0) optarg = argv[optind++];
                if (optarg) 选.ECI字符集 = 读ECI字符集(optarg);
                break;
            case 选项精确: 选.精确容量 = true; break;
            case 'v':
                // M1..M4 name a Micro QR version; a number a regular one.
                if ((optarg[0] == 'M' || optarg[0] == 'm') && optarg[1]) {
                    选.符号版本 = 读范围整数("Micro QR version", optarg + 1, 1, 4);
                    选.微型 = true;
                } else {
                    选.符号版本 = 读范围整数("version", optarg, 1, 40);
                }
                break;
            case 'M': 选.微型 = true; break;
            case 'S': 选.结构链接 = true; break;
            case 选项符号数: 选.符号数 = 读范围整数("symbols", optarg, 2, 16); break;
            case 选项类别颜色: 选.类别颜色表.push_back(读类别颜色(optarg)); break;
            case 选项形状: 选.形状 = 读形状(optarg); break;
            case 选项标志: 选.标志文件 = optarg; break;
            case 选项严格版本: 选.严格版本 = true; break;
            case 选项掩码: 选.掩码 = 读范围整数("mask", optarg, 0, 7); break;
            case 选项提升: 选.提升等级 = true; break;
            case '8': 选.原始字节 = true; break;
            case 选项日本汉字: 选.日本汉字 = true; break;
            case 选项中国汉字: 选.中国汉字 = true; break;
            case 选项校验: 选.校验 = true; break;
            case 选项信息: 选.信息 = true; break;
            case 选项编码: 选.编码 = 读编码(optarg); break;
            case 选项批量: 选.批量文件 = optarg; break;
            case 选项覆盖: 选.覆盖 = true; break;
            case 'h': 选.帮助 = true; break;
            case 选项版本: 选.版本 = true; break;
            case ':': throw 用法错误("option '" + 缺值选项(argv) + "' needs a value");
            // Every return value not listed, getopt's '?' in particular, is treated as an unknown
            // option; 报未知选项 never returns, so there is no fall-through.
            default: 报未知选项(argc, argv);
        }
    }
    // Help and version return before the content and pairing checks, so "-h" together with
    // contradicting options still shows the help.
    if (选.帮助 || 选.版本) return 选;
    // getopt_long moves non-option words behind the options, so whatever remains from optind on is
    // the content. Only one word is taken, and a second one is reported, since unquoted text with
    // spaces arrives as several words.
    if (optind < argc) 选.内容 = argv[optind++];
    if (optind < argc)
        throw 用法错误(std::string("unexpected argument '") + argv[optind] +
                       "': quote a content that holds spaces");
    检查搭配(选);
    // Micro QR's quiet zone is 2 modules, half a regular symbol's.
    if (选.微型 && !选.边距已给) 选.边距 = 2;
    return 选;
}

// The lists of formats, kinds, shapes, ECI sets and limits here repeat what the parsers and
// constants above accept, so a change to one of them has to be made here as well.
const char* const 帮助文本 =
    "Usage: xilaixia-qr [OPTIONS] [CONTENT]\n"
    "       xilaixia-qr [OPTIONS] --batch FILE -o DIR\n"
    "Encode CONTENT (UTF-8 text) as a QR code picture. Without CONTENT and -i, the\n"
    "content is read from standard input when that is not a terminal.\n"
    "\n"
    "Input:\n"
    "  -i, --input FILE       read the content from FILE (- for standard input); one\n"
    "                         trailing newline (LF or CR LF) and a leading UTF-8\n"
    "                         byte-order mark are dropped\n"
    "      --encoding ENC     the input's encoding, any name iconv knows: gbk, gb18030,\n"
    "                         big5, latin1 ... (default utf-8)\n"
    "      --batch FILE       encode each line of FILE (- for standard input) into\n"
    "                         DIR/NNNN.EXT, NNNN the line number from 0001, EXT the\n"
    "                         format's extension; a failing line is reported, the\n"
    "                         other lines are still written; blank lines are skipped;\n"
    "                         a summary line ends the run, and a progress bar shows on\n"
    "                         a terminal; files are made durable a group at a time (one\n"
    "                         disk sync per group), so a file under its name is always\n"
    "                         whole, and a crash loses only the group being written\n"
    "  -j, --jobs N           batch lines encoded at once (default: one per core; at\n"
    "                         most four per core)\n"
    "      --force            let --batch write over files already in DIR that are\n"
    "                         named like its own (default: refuse)\n"
    "\n"
    "Symbol:\n"
    "  -l, --level L|M|Q|H    error-correction level, any case (default L)\n"
    "      --optimize         the smallest symbol the standard allows: segments of\n"
    "                         the fewest bits (numeric, alphanumeric, byte; Kanji and\n"
    "                         Hanzi with --kanji, --hanzi) and --exact (default off)\n"
    "      --exact            the smallest version whose data codewords hold the bits\n"
    "                         exactly; without it 3 codewords are kept free\n"
    "  -v, --symversion N     the smallest version allowed, 1..40 or M1..M4 (implies\n"
    "                         --exact); a larger one is taken when the content needs\n"
    "                         it; with -S every symbol is of version N\n"
    "  -M, --micro            Micro QR (M1..M4, 11x11 to 17x17 modules, a 2-module\n"
    "                         quiet zone): the smallest that holds the content; levels\n"
    "                         L, M, Q; no Hanzi, ECI or -S; zbar does not read it\n"
    "  -S, --structured       split the content over 2 to 16 symbols that a reader\n"
    "                         joins back: of version -v N, else the fewest symbols;\n"
    "                         -o NAME.EXT writes NAME-01.EXT ... (all or none); text\n"
    "                         formats print them one after another\n"
    "      --symbols N        with -S: exactly N symbols (2..16) of about equal length\n"
    "      --strict-version   exactly the version of -v, or an error\n"
    "      --mask N           the mask pattern 0..7 (default: the lowest penalty)\n"
    "      --boost            raise the level to the highest the version still holds\n"
    "  -8, --8bit             encode the content's bytes as they are in byte mode: no\n"
    "                         conversion, no UTF-8 check; -i and standard input are\n"
    "                         taken whole, trailing newline included\n"
    "      --kanji            Kanji mode (13 bits a character) for text Shift JIS holds\n"
    "      --hanzi            Hanzi mode (GB/T 18284, GB2312) for Chinese text: 13 bits\n"
    "                         a character instead of 24; few readers decode it (zbar\n"
    "                         and so --verify do not)\n"
    "      --eci[=NAME]       declare UTF-8 with an ECI header before byte data, so\n"
    "                         readers need not guess the text's encoding; with NAME\n"
    "                         the text is converted to that character set and declared\n"
    "                         (iso-8859-1 ... -16, shift_jis, windows-1250/1251/1252/\n"
    "                         1256, us-ascii, big5, gb2312, gbk, euc-kr, gb18030,\n"
    "                         utf-8); never on by default: some readers do not handle\n"
    "                         ECI headers\n"
    "\n"
    "Picture:\n"
    "  -o, --output FILE      write to FILE (default -, standard output)\n"
    "  -t, --format FORMAT    bmp, png, pbm, pgm, pam, xpm, xbm, svg, eps, pdf, txt,\n"
    "                         ascii, asciii, utf8, utf8i, ansi, ansiutf8 or datauri;\n"
    "                         default from the output's extension (.bmp .png .pbm .pgm\n"
    "                         .pam .xpm .xbm .svg .eps .pdf .txt, any case), bmp for a\n"
    "                         name without one; on standard output ansiutf8 for a\n"
    "                         terminal, png otherwise\n"
    "  -s, --size N|WxH       picture size in pixels, 1 to 16384; the symbol is scaled\n"
    "                         by a whole factor and centred with a 2-module quiet zone,\n"
    "                         or -m modules when -m is given (default: from --scale and\n"
    "                         --margin)\n"
    "      --scale N          pixels per module when -s is absent (default 4)\n"
    "  -m, --margin N         quiet zone in modules (default 4, as the standard asks)\n"
    "      --dark COLOR       colour of dark modules: RRGGBB, RRGGBBAA (hex) or\n"
    "                         transparent (default 000000)\n"
    "      --light COLOR      colour of light modules and the quiet zone (default\n"
    "                         FFFFFF)\n"
    "      --kind-color KIND=DARK[/LIGHT]\n"
    "                         colours of one kind of module over --dark and --light:\n"
    "                         quiet-zone, finder, separator, timing, alignment, format,\n"
    "                         version, dark-module or data; may be repeated (png, pam,\n"
    "                         xpm, svg, eps, pdf, datauri)\n"
    "      --shape SHAPE      dark data modules as square, dot or rounded; the finders\n"
    "                         stay square (svg, png; default square)\n"
    "      --logo FILE        a PNG or SVG logo in the middle, as large as the level's\n"
    "                         error correction allows, the level raised to H unless -l\n"
    "                         is given; a smaller symbol than that is refused (svg, png)\n"
    "      --dpi N            resolution recorded in a PNG or BMP, and an SVG's size in\n"
    "                         inches, 1 to 54000000 (default: none recorded)\n"
    "      --verify           decode each picture with zbar before writing it, and\n"
    "                         write none that does not read back as exactly the\n"
    "                         content (status 1); svg is read as drawn at its scale,\n"
    "                         txt and the terminal drawings at 4 pixels a module\n"
    "                         (default off)\n"
    "      --info             print the symbol's version, mask, mode, level, size,\n"
    "                         codeword counts, segments and ECI designator on\n"
    "                         standard error\n"
    "                         (default off)\n"
    "  -h, --help             show this help\n"
    "      --version          show the version\n"
    "\n"
    "Formats: bmp is a 24-bit BMP; png, pbm, pgm, pam, xpm and xbm hold the same pixels;\n"
    "svg, eps and pdf draw the same picture; ascii draws dark modules as ## (asciii the\n"
    "light ones); datauri is the png as a data: URI for HTML;\n"
    "txt is the module matrix without quiet zone, one line of 0 (light) and 1 (dark) per\n"
    "row; utf8 draws the symbol in half blocks for light text on a dark background, utf8i\n"
    "for dark text on a light background; ansi draws it with terminal colours, two\n"
    "columns a module; ansiutf8 in half blocks with explicit colours, half as tall as\n"
    "ansi (ansi and ansiutf8 read on any background). Batch files are named by format:\n"
    "their names, and .uri for datauri. bmp, png, pbm, pgm, pam and pdf are not written to\n"
    "a terminal. A picture's side is at most 16384 pixels, a drawing's at most 1024\n"
    "modules.\n"
    "\n"
    "Exit status: 0 success; 1 an error (the module's report, invalid input text, a file\n"
    "that cannot be read or written, a picture that does not read back with --verify;\n"
    "in a batch: any line failed); 2 a usage error.\n"
    "\n"
    "Examples:\n"
    "  xilaixia-qr -o link.png 'https://example.com/'\n"
    "  printf 'WIFI:T:WPA;S:home;P:secret;;' | xilaixia-qr -t utf8\n"
    "  xilaixia-qr --batch links.txt -o out -t png -j 4\n"
    "  xilaixia-qr -l M --optimize --verify -o t.png \"https://example.com/t?id=$ID\"\n"
    "\n"
    "With ID 60 digits, that content at -l M is one byte segment of version 6 (41x41\n"
    "modules) without --optimize; with it, a byte segment and a numeric one of version 4\n"
    "(33x33 modules).\n";

}  // namespace cli
