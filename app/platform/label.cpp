#include "app/platform/label.h"

#include <QFontMetrics>
#include <QPainter>

namespace app {

QString 标签文本(std::string_view 文本) {
    QString 结果 = QString::fromUtf8(文本.data(), static_cast<qsizetype>(文本.size()));
    结果.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return 结果;
}

TransparentLabel::TransparentLabel(QWidget* 父) : QLabel(父) {
    setAutoFillBackground(false);
    setAttribute(Qt::WA_TranslucentBackground);
    setTextFormat(Qt::PlainText);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setWordWrap(false);
}

void TransparentLabel::置文本(std::string_view 文本) { setText(标签文本(文本)); }

void TransparentLabel::置行距(int 像素) {
    固定行距_ = 像素 > 0 ? 像素 : 0;
    update();
}

int TransparentLabel::行距() const { return 固定行距_ > 0 ? 固定行距_ : fontMetrics().lineSpacing(); }

// The face's ascent keeps the first line's tallest glyphs inside the label; with a pitch
// shorter than the face's own spacing, a line's descent area is the next line's top.
int TransparentLabel::基线() const { return fontMetrics().ascent(); }

void TransparentLabel::paintEvent(QPaintEvent*) {
    // Drawn line by line rather than by QLabel, which spaces lines by the face's own metrics.
    QPainter 画笔(this);
    画笔.setFont(font());
    画笔.setPen(palette().color(QPalette::WindowText));
    const QStringList 行列 = text().split(QLatin1Char('\n'));
    for (qsizetype i = 0; i < 行列.size(); ++i) {
        const int 顶 = 行顶(static_cast<int>(i));
        if (顶 >= height()) break;
        if (!行列[i].isEmpty()) 画笔.drawText(QPoint(0, 顶 + 基线()), 行列[i]);
    }
}

}  // namespace app
