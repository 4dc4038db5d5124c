// The window's icon: a red card with a golden 福, drawn for each listed side.
#pragma once

#include <QByteArray>
#include <QString>

namespace appdata_gen {

QString 图标文件名(int 边长);  // icon_16.png ...
QByteArray 画窗口图标(int 边长);  // PNG with alpha, 边长 x 边长

}  // namespace appdata_gen
