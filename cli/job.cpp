/*
 * Turns one content into a checked symbol and writes it where it belongs. 编码一个 decodes the input
 * to UTF-8 unless -8 is given, fixes the level, builds one symbol through 生成 or a
 * structured-append set through the library, checks each symbol against the picture bounds with
 * 检查画面, and optionally reads it back. Content faults come back as text in 编码结果 rather than as
 * exceptions. The 写出 functions then render a symbol to standard output or through 原子文件, and 写出链接符号
 * writes every -S file before renaming any of them. Every message passes through 行, which prefixes
 * the program name and adds a newline.
 */
#include "cli/job.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>

#include "cli/input.h"
#include "cli/output_file.h"
#include "cli/render.h"
#include "cli/terminal.h"
#include "cli/verify.h"
#include "qr/encode/qrcode.h"
#include "qr/encode/segment.h"

namespace cli {

const char* const 程序名 = "xilaixia-qr";

void 写标准错误(std::string_view 文本) {
    std::fwrite(文本.data(), 1, 文本.size(), stderr);
    std::fflush(stderr);
}

namespace {

std::string 行(const std::string& 文本) { return std::string(程序名) + ": " + 文本 + "\n"; }

// The module's report, with the line ends of this platform.
std::string 报告(const qr::模块异常& 异常) {
    std::string 文本 = 异常.报告();
    // Each CR LF becomes LF. The search restarts from the front after every replacement, which
    // still ends because each replacement shortens the text.
    for (size_t 处; (处 = 文本.find("\r\n")) != std::string::npos;) 文本.replace(处, 2, "\n");
    return 文本 + "\n";
}

// 300 by 300 gives "300"; 300 by 200 gives "300x200", matching how -s is written.
std::string 尺寸文本(int64_t 宽, int64_t 高) {
    return 宽 == 高 ? std::to_string(宽) : std::to_string(宽) + "x" + std::to_string(高);
}

std::string 方形(int64_t 边) { return std::to_string(边) + "x" + std::to_string(边); }

std::string 过小说明(const qr::模块异常& 异常, const 选项& 选) {
    // Each side of the request is raised to the module's minimum on its own. For example, -s
    // 100x300 against a minimum of 150x150 suggests "150x300".
    const int32_t 宽 = std::max(请求宽(选), 异常.取最小宽()), 高 = std::max(请求高(选), 异常.取最小高());
    return 行("-s " + 尺寸文本(*选.宽度, *选.高度) + " is too small for this symbol: use -s " + 尺寸文本(宽, 高) +
              " or more, or leave -s out to size the picture by modules");
}

std::string 过长说明(const std::string& 内容, qr::纠错等级 等级, const 选项& 选) {
    const qr::编码选项 o = 取编码选项(选);
    return 行("the content needs " + std::to_string(qr::计算数据字节数(内容, o)) + " data bytes; level " +
              qr::取等级字母(等级) + " holds at most " + std::to_string(qr::最多数据字节数(等级, o)) +
              " (version 40): shorten it, or use a lower level (-l L holds the most)");
}

std::string 微型过长说明(qr::纠错等级 等级, const 选项& 选) {
    const qr::编码选项 o = 取编码选项(选);
    const auto 数 = [&](qr::数据模式 m) { return std::to_string(qr::计算最多字符数(m, 等级, o)); };
    return 行(std::string("no Micro QR symbol holds the content: M4-") + qr::取等级字母(等级) + " holds at most " +
              数(qr::数据模式::数字) + " digits, " + 数(qr::数据模式::字母数字) + " alphanumeric characters, " +
              数(qr::数据模式::字节) + " bytes or " + 数(qr::数据模式::日本汉字) + " Kanji; leave out -M");
}

// The module's report, then one English line naming the fault and the way out. A report
// whose message is empty says nothing a reader can use and is left out.
std::string 模块失败说明(const qr::模块异常& 异常, const std::string& 内容, std::optional<qr::纠错等级> 等级,
                         const 选项& 选) {
    std::string 文本 = 异常.取记录().异常信息.empty() ? std::string() : 报告(异常);
    switch (异常.取类别()) {
        case qr::异常类别::空白内容:
            return 文本 + 行(std::string(内容.empty() ? "the content is empty" : "the content is only spaces") +
                             ": give the text to encode as CONTENT, with -i FILE or on standard input");
        case qr::异常类别::内容过长:
            // Micro QR gets the per-mode limits of M4 at the level, not the data-byte count used
            // for ordinary symbols.
            if (等级 && 选.微型) return 文本 + 微型过长说明(*等级, 选);
            if (等级) return 文本 + 过长说明(内容, *等级, 选);
            // 等级 is empty when 取入口级别 itself threw, so this case falls through to the generic line
            // below.
            break;
        case qr::异常类别::图片过大:
            return 文本 + 行("the picture is too large: the largest is " + 方形(最大画面边) +
                             " pixels; give a smaller -s");
        case qr::异常类别::版本容量不足:
            return 文本 + 行("the content does not fit version " + std::string(选.微型 ? "M" : "") +
                             std::to_string(选.符号版本.value_or(40)) +
                             (选.结构链接 ? ": give a larger -v, or more --symbols"
                                          : ": leave out --strict-version, or give a larger -v"));
        case qr::异常类别::字符不可编码:
            return 文本 + 行(选.ECI字符集 ? "the character set of --eci cannot hold the content: use --eci alone (UTF-8)"
                                          : "the mode asked for cannot hold the content: leave out --kanji or --hanzi");
        default: break;
    }
    return 文本 + 行("the QR code module refused this content (its report is above): check the content and options");
}

bool 有透明(const 选项& 选) { return 选.深色.不透明度 != 255 || 选.浅色.不透明度 != 255; }

// The picture's checks once the symbol is known, before anything is written: -s against
// the symbol and its margin, and every route's size against the one bound. An error
// text, or empty.
std::string 检查画面(const qr::二维码符号& 符号, const 选项& 选, 输出格式 格式) {
    const int64_t n = 符号.取边长();
    // The symbol's side plus a margin on each side, in modules: 21 modules with -m 4 gives 29. The
    // sum is int64_t, so a large margin cannot overflow it.
    const int64_t 外边 = n + 2 * int64_t{选.边距};
    if (是像素格式(格式) && 选.宽度) {
        if (选.边距已给) {
            // With an explicit margin, -s needs at least one pixel per module of 外边 on both sides.
            // For example, 21 modules with -m 4 needs -s 29 or more.
            if (请求宽(选) >= 外边 && 请求高(选) >= 外边) return {};
            const std::string 所需 = std::to_string(外边);
            if (外边 > 最大画面边)
                return 行("a margin of " + std::to_string(选.边距) + " modules does not fit any picture up to " +
                          方形(最大画面边) + " pixels: give a smaller -m");
            return 行("-s " + 尺寸文本(*选.宽度, *选.高度) + " is too small for this symbol (" + std::to_string(n) +
                      " modules) with a margin of " + std::to_string(选.边距) + ": use -s " +
                      尺寸文本(std::max<int64_t>(*选.宽度, 外边), std::max<int64_t>(*选.高度, 外边)) +
                      " or more, or a smaller -m");
        }
        try {
            // Without an explicit margin the library judges whether the requested size holds the
            // symbol. Its report is followed by a suggested -s.
            qr::检查入口尺寸(符号.取边长(), 请求宽(选), 请求高(选));
        } catch (const qr::模块异常& 异常) {
            return 报告(异常) + 过小说明(异常, 选);
        }
        return {};
    }
    if (格式 == 输出格式::txt) return {};  // the bare matrix, at most 177 x 177
    // Vector formats measure with SVG边距 instead of -m. The module count is bounded first for
    // non-pixel formats; then modules times --scale is bounded in pixels, for example 29 × 4 =
    // 116.
    const int64_t 画边 = 是矢量格式(格式) ? n + 2 * int64_t{SVG边距(选)} : 外边;
    if (!是像素格式(格式) && 画边 > 最大绘图边)
        return 行("the drawing would be " + std::to_string(画边) + " modules wide; the largest is " +
                  std::to_string(最大绘图边) + ": give a smaller --margin");
    // A vector format given -s does not use --scale, so the pixel bound is skipped for it.
    if (是像素格式(格式) || (是矢量格式(格式) && !选.宽度)) {
        const int64_t 像素边 = 画边 * 选.缩放;
        if (像素边 > 最大画面边)
            return 行("the picture would be " + 方形(像素边) + " pixels; the largest is " + 方形(最大画面边) +
                      ": give a smaller --scale or --margin, or -s");
    }
    return {};
}

void 提示过宽(const qr::二维码符号& 符号, const 选项& 选, 输出格式 格式) {
    if (格式 != 输出格式::utf8 && 格式 != 输出格式::utf8i && 格式 != 输出格式::ansi && 格式 != 输出格式::ansiutf8 &&
        格式 != 输出格式::ascii && 格式 != 输出格式::asciii)
        return;
    const auto 终端宽 = 标准输出终端宽度();
    const int64_t 列数 = 终端列数(符号, 选.边距, 格式);
    // When standard output has no terminal width, nothing is said.
    if (!终端宽 || 列数 <= *终端宽) return;
    const std::string 文本 = 行("the code is " + std::to_string(列数) + " columns wide but the terminal has " +
                                std::to_string(*终端宽) + ": it will not scan; widen the terminal or use -o FILE");
    if (std::fputs(文本.c_str(), stderr) == EOF || std::fflush(stderr) != 0)
        throw 文件错误(std::string("cannot write standard error: ") + std::strerror(errno));
}

// The symbol the options ask for: the text through the library's choice of segments, the
// bytes as they are (-8), or the text converted to an ECI character set and declared.
qr::二维码符号 生成(const std::string& 内容, qr::纠错等级 等级, const 选项& 选) {
    const qr::编码选项 o = 取编码选项(选);
    // Without --eci's character set the indicator is 26, the same value that sends the text
    // straight to 生成符号. Any other indicator gets an ECI segment followed by the text converted to
    // that set, as a byte segment.
    const int32_t 指示符 = 选.ECI字符集 ? qr::查找ECI指示符(*选.ECI字符集) : 26;
    if (!选.原始字节) {
        // A blank text gets the text's own report whatever the character set.
        if (指示符 == 26 || qr::是空白内容(内容)) return qr::生成符号(内容, 等级, o);
        return qr::按段生成符号({qr::制作ECI段(指示符), qr::制作字节段(qr::转换字符集(内容, *选.ECI字符集))}, 等级, o);
    }
    // Plain --eci declares UTF-8 through the options; no bytes at all are refused there.
    if (!选.ECI字符集 || 内容.empty()) return qr::生成字节符号(内容, 等级, o);
    return qr::按段生成符号({qr::制作ECI段(指示符), qr::制作字节段(内容)}, 等级, o);
}

}  // namespace

std::string 无效选项提示(const 选项& 选, 输出格式 格式) {
    const std::string 名 = 格式名称(格式);
    // Text and terminal formats are sized in modules, so -s and --scale mean nothing to them.
    const bool 按模块 = !是像素格式(格式) && !是矢量格式(格式);
    std::string 文本;
    auto 提示 = [&](const std::string& 话) { 文本 += 行("warning: " + 话); };
    const bool 记分辨率 = 格式 == 输出格式::png || 格式 == 输出格式::bmp || 格式 == 输出格式::datauri || 是矢量格式(格式);
    if (选.dpi && !记分辨率) 提示("--dpi has no effect on " + 名 + ": only png, bmp, svg, eps and pdf use a resolution");
    if ((选.深色 != 颜色{0, 0, 0, 255} || 选.浅色 != 颜色{255, 255, 255, 255} || !选.类别颜色表.empty()) &&
        !qr::格式有颜色(库格式(格式)))
        提示("colours have no effect on " + 名 + ": it is black on white; png, pam, xpm, svg, eps and pdf have colours");
    if ((选.形状 != 0 || 选.标志文件) && 格式 != 输出格式::svg && 格式 != 输出格式::png)
        提示("--shape and --logo have no effect on " + 名 + ": only svg and png draw them");
    if (选.宽度 && 按模块) 提示("-s has no effect on " + 名 + ": it is sized in modules");
    // The comparison is against 4, so a --scale of 4 given explicitly draws no warning.
    if (选.缩放 != 4 && (按模块 || 选.宽度))
        提示(std::string("--scale has no effect ") + (按模块 ? "on " + 名 + ": it is sized in modules" : "with -s"));
    if (选.边距已给 && 格式 == 输出格式::txt) 提示("--margin has no effect on txt: it holds the modules alone");
    return 文本;
}

编码结果 编码一个(std::string_view 原文, const 选项& 选, 输出格式 格式) {
    编码结果 结果;
    std::string 内容;
    try {
        // -8 takes the bytes as they are. Otherwise an encoding fault becomes 错误, carrying the
        // message of 输入错误.
        内容 = 选.原始字节 ? std::string(原文) : 转为UTF8(原文, 选.编码);
    } catch (const 输入错误& 错) {
        结果.错误 = 行(错.what());
        return 结果;
    }
    // This is checked before encoding, so a transparent colour with bmp fails without building a
    // symbol.
    if (格式 == 输出格式::bmp && 有透明(选)) {
        结果.错误 = 行("bmp has no transparency: give opaque --dark and --light colours, or write png or svg");
        return 结果;
    }
    const bool 按尺寸 = 选.宽度 && 是像素格式(格式);
    std::optional<qr::纠错等级> 等级;
    try {
        // If this throws, 等级 stays empty, and 模块失败说明 receives no level.
        等级 = qr::取入口级别(选.级别);
        // A logo takes what error correction can restore: level H unless one was asked for.
        if (选.标志文件 && !选.级别 && (格式 == 输出格式::svg || 格式 == 输出格式::png)) 等级 = qr::纠错等级::H;
        if (按尺寸) qr::检查入口尺寸(请求宽(选), 请求高(选));
        if (选.结构链接) {
            const qr::编码选项 o = 取编码选项(选);
            // Without --symbols the library is passed 0.
            const int32_t 个数 = 选.符号数.value_or(0);
            结果.链接符号 = 选.原始字节 ? qr::生成结构链接字节符号(内容, *等级, o, 个数)
                                        : qr::生成结构链接符号(内容, *等级, o, 个数);
            for (const qr::二维码符号& 个 : 结果.链接符号)
                if (结果.错误 = 检查画面(个, 选, 格式); !结果.错误.empty()) return 结果;
            if (选.校验 && !链接读回一致(结果.链接符号, 内容, 选, 格式)) {
                结果.错误 = 行("the pictures together did not read back as the content: not written");
                return 结果;
            }
            if (选.信息)
                for (const qr::二维码符号& 个 : 结果.链接符号) 结果.信息 += 符号信息(个);
            // 符号 holds the first symbol, so a caller that reads only 符号 still has one.
            结果.符号 = 结果.链接符号.front();
            结果.成功 = true;
            return 结果;
        }
        qr::二维码符号 符号 = 生成(内容, *等级, 选);
        结果.错误 = 检查画面(符号, 选, 格式);
        if (!结果.错误.empty()) return 结果;
        if (选.校验 && !读回一致(符号, 内容, 选, 格式)) {
            结果.错误 = 行("the picture did not read back as the content: not written");
            return 结果;
        }
        if (选.信息) 结果.信息 = 符号信息(符号);
        结果.符号 = std::move(符号);
        结果.成功 = true;
    } catch (const qr::模块异常& 异常) {
        结果.错误 = 模块失败说明(异常, 内容, 等级, 选);
        // 空白 lets a caller tell an empty or blank content apart from every other failure.
        结果.空白 = 异常.取类别() == qr::异常类别::空白内容;
    }
    return 结果;
}

void 写出符号(const std::string& 路径, const qr::二维码符号& 符号, const 选项& 选, 输出格式 格式) {
    // Standard output is written directly, with no temporary file, so a failure can leave partial
    // output. The width warning goes out first.
    if (路径 == "-") {
        提示过宽(符号, 选, 格式);
        输出端 端{stdout, "standard output"};
        写出格式(端, 符号, 选, 格式);
        if (std::fflush(stdout) != 0)
            throw 文件错误(std::string("cannot write standard output: ") + std::strerror(errno));
        return;
    }
    原子文件 文件(路径);
    输出端 端{文件.流(), 路径};
    写出格式(端, 符号, 选, 格式);
    // Only 完成 puts the file at its path; an exception thrown by 写出格式 skips it.
    文件.完成();
}

std::unique_ptr<原子文件> 写出到临时文件(const std::string& 路径, const qr::二维码符号& 符号, const 选项& 选,
                                        输出格式 格式) {
    auto 文件 = std::make_unique<原子文件>(路径);
    输出端 端{文件->流(), 路径};
    写出格式(端, 符号, 选, 格式);
    // The file is closed but not renamed: the returned 原子文件 is the caller's to complete.
    文件->写完();
    return 文件;
}

std::string 链接文件名(const std::string& 路径, size_t 序号, size_t 总数) {
    const size_t 斜杠 = 路径.rfind('/');
    size_t 点 = 路径.rfind('.');
    // A dot counts as the extension only after the last slash and not as the name's first
    // character. ".png" therefore becomes ".png-01", and "a.d/out" becomes "a.d/out-01".
    if (点 == std::string::npos || (斜杠 != std::string::npos && 点 < 斜杠) || 点 == (斜杠 == std::string::npos ? 0 : 斜杠 + 1))
        点 = 路径.size();
    std::string 号 = std::to_string(序号);
    // 3 of 12 gives "03", and 3 of 150 gives "003".
    号.insert(0, std::max<size_t>(std::to_string(总数).size(), 2) - std::min(号.size(), size_t{2}), '0');
    return 路径.substr(0, 点) + "-" + 号 + 路径.substr(点);
}

void 写出链接符号(const std::string& 路径, const std::vector<qr::二维码符号>& 符号, const 选项& 选, 输出格式 格式) {
    if (路径 == "-") {
        for (size_t i = 0; i < 符号.size(); ++i) {
            // The newline before every symbol after the first leaves a blank line between
            // drawings.
            if (i > 0 && std::fputs("\n", stdout) == EOF)
                throw 文件错误(std::string("cannot write standard output: ") + std::strerror(errno));
            写出符号(路径, 符号[i], 选, 格式);
        }
        return;
    }
    // Every file complete beside its target before the first is renamed into place; a
    // failure while renaming takes back the ones already there.
    std::vector<std::unique_ptr<原子文件>> 文件;
    for (size_t i = 0; i < 符号.size(); ++i) {
        文件.push_back(std::make_unique<原子文件>(链接文件名(路径, i + 1, 符号.size())));
        输出端 端{文件.back()->流(), 文件.back()->目标()};
        写出格式(端, 符号[i], 选, 格式);
    }
    // Renaming starts only once every file has been written, so a write failure leaves no target
    // changed.
    for (size_t i = 0; i < 文件.size(); ++i) {
        try {
            文件[i]->完成();
        } catch (...) {
            // Targets that earlier iterations already renamed into place are removed before the
            // failure is rethrown.
            for (size_t k = 0; k < i; ++k) std::remove(文件[k]->目标().c_str());
            throw;
        }
    }
}

}  // namespace cli
