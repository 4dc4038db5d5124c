// A label that draws only its text over the window's background; CR LF pairs break lines.
#pragma once

#include <QLabel>
#include <QString>

#include <string_view>

namespace app {

// UTF-8 text with CR LF line breaks to the text a label shows.
QString 标签文本(std::string_view 文本);

class TransparentLabel : public QLabel {
public:
    explicit TransparentLabel(QWidget* 父);
    void 置文本(std::string_view 文本);

    // Lines follow each other every 像素 pixels, whatever the face's own line spacing;
    // 0 goes back to the face's spacing.
    void 置行距(int 像素);
    // The pitch the lines are drawn at.
    int 行距() const;
    // Line n's top, with its baseline 基线() pixels below.
    int 行顶(int 行) const { return 行 * 行距(); }
    int 基线() const;

protected:
    void paintEvent(QPaintEvent*) override;

private:
    int 固定行距_ = 0;
};

using 透明标签 = TransparentLabel;

}  // namespace app
