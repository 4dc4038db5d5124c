// Checks the tips labels in a picture of the window as another program sees it on the display
// (xlx_screen_grab): every line that should show is drawn whole, in the label's face and
// colour, a line pitch apart. Prints what it measured; status 1 with the faults when wrong.
//   xlx_tips_check WINDOW.png
#include <QGuiApplication>
#include <QImage>

#include <cstdio>

#include "app/window_layout.h"
#include "tests/app/tips_measure.h"

int main(int argc, char* argv[]) {
    // The reference lines are drawn by this process: on the same display, with the same font
    // settings as the window's.
    QGuiApplication 应用(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s WINDOW.png\n", argv[0]);
        return 2;
    }
    const QImage 画面 = QImage(QString::fromLocal8Bit(argv[1])).convertToFormat(QImage::Format_RGB32);
    if (画面.size() != QSize(app::布局::窗口.宽, app::布局::窗口.高)) {
        std::fprintf(stderr, "xlx_tips_check: %s is not a %d x %d picture of the window\n", argv[1],
                     app::布局::窗口.宽, app::布局::窗口.高);
        return 1;
    }
    const struct {
        const char* 名;
        const app::布局::标签规格& 规格;
        std::string_view 文本;
        int 应见行数;
    } 表[] = {
        {"透明标签1", app::布局::透明标签1, app::布局::提示文本1, 12},
        {"透明标签5", app::布局::透明标签5, app::布局::提示文本2, 7},
    };
    int 问题数 = 0;
    for (const auto& 例 : 表) {
        const apptest::标签量度 量 = apptest::量标签(画面, 例.规格, 例.文本, 例.应见行数);
        std::printf("%s:\n%s", 例.名, 量.报告.c_str());
        for (const auto& 问题 : 量.问题) std::printf("  FAULT: %s\n", 问题.c_str());
        问题数 += static_cast<int>(量.问题.size());
    }
    return 问题数 == 0 ? 0 : 1;
}
