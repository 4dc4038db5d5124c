// Measures the tips labels in a picture of the window: the bands of rows that hold text, each
// compared with the same line drawn whole, unclipped, in the label's face and colour. Used on
// the offscreen platform and on a screenshot of the real window under Xvfb. The Chinese text
// is drawn in WenQuanYi Micro Hei, the face that renders the "default face" here.
#pragma once

#include <QColor>
#include <QFontMetrics>
#include <QHash>
#include <QImage>
#include <QPainter>
#include <QRect>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "app/platform/label.h"
#include "app/window_layout.h"

namespace apptest {

// Rows 顶..底 (inclusive) and columns 左..右 of one line's ink, in the label's coordinates.
struct 墨带 {
    int 顶 = 0, 底 = -1, 左 = 0, 右 = -1;
    int 墨点 = 0;    // pixels that differ from the background
    int 纯色点 = 0;  // pixels exactly in the text colour (glyph stems, fully covered)
    int 异色点 = 0;  // ink that is no blend of background and text colour
    int 高() const { return 底 - 顶 + 1; }
    int 宽() const { return 右 - 左 + 1; }
};

inline bool 是墨(QColor 点, QColor 底色) {
    return std::max({std::abs(点.red() - 底色.red()), std::abs(点.green() - 底色.green()),
                     std::abs(点.blue() - 底色.blue())}) > 24;
}

// Antialiased text is background and text colour mixed: one factor fits all three channels.
inline bool 是混合色(QColor 点, QColor 底色, QColor 文字色) {
    const int d[3] = {文字色.red() - 底色.red(), 文字色.green() - 底色.green(), 文字色.blue() - 底色.blue()};
    const int p[3] = {点.red() - 底色.red(), 点.green() - 底色.green(), 点.blue() - 底色.blue()};
    const int 主 = static_cast<int>(std::max_element(d, d + 3, [](int a, int b) { return std::abs(a) < std::abs(b); }) - d);
    if (d[主] == 0) return false;
    const double t = static_cast<double>(p[主]) / d[主];
    if (t < -0.05 || t > 1.05) return false;
    for (int c = 0; c < 3; ++c)
        if (std::abs(p[c] - t * d[c]) > 12) return false;
    return true;
}

// The most frequent colour of an area: the background a transparent label shows.
inline QColor 众数色(const QImage& 图, QRect 区域) {
    QHash<QRgb, int> 计数;
    for (int y = 区域.top(); y <= 区域.bottom(); ++y)
        for (int x = 区域.left(); x <= 区域.right(); ++x) ++计数[图.pixel(x, y)];
    QRgb 最多 = 0;
    int 次数 = -1;
    for (auto it = 计数.cbegin(); it != 计数.cend(); ++it)
        if (it.value() > 次数) 最多 = it.key(), 次数 = it.value();
    return QColor::fromRgb(最多);
}

// Ink bands of an area, top to bottom: rows with ink, separated by rows without.
inline std::vector<墨带> 墨迹带(const QImage& 图, QRect 区域, QColor 底色, QColor 文字色) {
    std::vector<墨带> 带列;
    bool 在带中 = false;
    for (int y = 区域.top(); y <= 区域.bottom(); ++y) {
        墨带 行;
        行.左 = 区域.width();
        for (int x = 区域.left(); x <= 区域.right(); ++x) {
            const QColor 点 = 图.pixelColor(x, y);
            if (!是墨(点, 底色)) continue;
            ++行.墨点;
            行.纯色点 += 点.rgb() == 文字色.rgb();
            行.异色点 += !是混合色(点, 底色, 文字色);
            行.左 = std::min(行.左, x - 区域.left());
            行.右 = std::max(行.右, x - 区域.left());
        }
        if (行.墨点 == 0) {
            在带中 = false;
            continue;
        }
        const int 行号 = y - 区域.top();
        if (!在带中) {
            行.顶 = 行.底 = 行号;
            带列.push_back(行);
            在带中 = true;
            continue;
        }
        墨带& 带 = 带列.back();
        带.底 = 行号;
        带.左 = std::min(带.左, 行.左);
        带.右 = std::max(带.右, 行.右);
        带.墨点 += 行.墨点;
        带.纯色点 += 行.纯色点;
        带.异色点 += 行.异色点;
    }
    return 带列;
}

// One line drawn whole at x = 0 with room all round: the ink it must have in the window.
inline 墨带 参考墨带(const QString& 行, const QFont& 字, QColor 文字色, QColor 底色) {
    const QFontMetrics 度量(字);
    QImage 图(度量.horizontalAdvance(行) + 4 * 字.pixelSize(), 4 * 度量.height(), QImage::Format_RGB32);
    图.fill(底色);
    {
        QPainter 画笔(&图);
        画笔.setFont(字);
        画笔.setPen(文字色);
        画笔.drawText(QPoint(0, 2 * 度量.height()), 行);
    }
    const auto 带列 = 墨迹带(图, 图.rect(), 底色, 文字色);
    return 带列.size() == 1 ? 带列.front() : 墨带{};
}

struct 标签量度 {
    std::vector<std::string> 问题;  // empty when the label shows what it should
    std::string 报告;                // the figures measured, one line per text line
};

// A tips label in a picture of the whole window: its first 应见行数 lines are drawn whole, a
// line pitch apart, in the label's face and colour, and nothing of the later lines shows.
inline 标签量度 量标签(const QImage& 窗口图, const app::布局::标签规格& 规格, std::string_view 文本, int 应见行数) {
    标签量度 量;
    const QRect 区域(规格.位置.x, 规格.位置.y, 规格.位置.宽, 规格.位置.高);
    const QColor 文字色(规格.文字色.r, 规格.文字色.g, 规格.文字色.b);
    const QColor 底色 = 众数色(窗口图, 区域);
    // Built here rather than asked of the window, so a face that is not bold or not the
    // size laid out shows up as different ink.
    QFont 字;
    字.setFamilies({QStringLiteral("WenQuanYi Micro Hei")});
    字.setPixelSize(规格.字.像素);
    字.setBold(规格.字.粗体);
    const int 行距 = app::布局::行距(规格.字);
    const QStringList 行列 = app::标签文本(文本).split(QLatin1Char('\n'));

    std::vector<int> 有字行;
    for (int i = 0; i < 应见行数 && i < 行列.size(); ++i)
        if (!行列[i].isEmpty()) 有字行.push_back(i);
    const auto 带列 = 墨迹带(窗口图, 区域, 底色, 文字色);
    if (带列.size() != 有字行.size())
        量.问题.push_back(std::to_string(带列.size()) + " lines of text seen, expected " +
                          std::to_string(有字行.size()));

    for (size_t k = 0; k < std::min(带列.size(), 有字行.size()); ++k) {
        const QString& 行 = 行列[有字行[k]];
        const 墨带& 见 = 带列[k];
        const 墨带 参 = 参考墨带(行, 字, 文字色, 底色);
        const std::string 名 = "line " + std::to_string(有字行[k] + 1) + " \"" + 行.toStdString() + "\"";
        量.报告 += 名 + ": rows " + std::to_string(见.顶) + ".." + std::to_string(见.底) + ", " +
                   std::to_string(见.宽()) + " x " + std::to_string(见.高()) + " px, " + std::to_string(见.墨点) +
                   " ink (whole: " + std::to_string(参.宽()) + " x " + std::to_string(参.高()) + ", " +
                   std::to_string(参.墨点) + "), " + std::to_string(见.纯色点) + " in the text colour\n";
        if (见.高() != 参.高() || std::abs(见.宽() - 参.宽()) > 1 || std::abs(见.墨点 - 参.墨点) > 参.墨点 / 50)
            量.问题.push_back(名 + " is not drawn whole or not in the label's face");
        if (见.纯色点 == 0 || 见.异色点 > 0)
            量.问题.push_back(名 + " is not in the text colour (" + std::to_string(见.异色点) + " other pixels)");
        if (k > 0 && 行距 > 0 && 见.顶 - 带列[0].顶 != (有字行[k] - 有字行[0]) * 行距)
            量.问题.push_back(名 + " starts at row " + std::to_string(见.顶) + ", not " +
                              std::to_string(有字行[k] - 有字行[0]) + " lines of " + std::to_string(行距) +
                              " px below the first");
    }
    return 量;
}

}  // namespace apptest
