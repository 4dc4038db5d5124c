/*
 * Maps each layout family to an ordered Qt family list that ends with the WenQuanYi fallback, then
 * applies pixel size and boldness.
 */
#include "app/window_fonts.h"

#include <QGuiApplication>
#include <QStringList>

namespace app {

namespace {

QStringList 字体族列表(布局::字体族 族) {
    const QString 中文后备 = QStringLiteral("WenQuanYi Micro Hei");
    switch (族) {
        case 布局::字体族::雅黑:
            return {QStringLiteral("Microsoft YaHei"), QStringLiteral("微软雅黑"), 中文后备};
        case 布局::字体族::书法:
            return {QStringLiteral("AR PL UKai CN"), 中文后备};
        case 布局::字体族::默认:
            break;
    }
    // 默认 puts the application's current face first.
    return {QGuiApplication::font().family(), 中文后备};
}

}  // namespace

QFont 布局字体(const 布局::字体& 规格) {
    QFont 字;
    字.setFamilies(字体族列表(规格.族));
    字.setPixelSize(规格.像素);
    字.setBold(规格.粗体);
    return 字;
}

}  // namespace app
