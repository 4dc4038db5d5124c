#include "window_icon.h"

#include <QBuffer>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <stdexcept>

#include "card_painter.h"

namespace appdata_gen {

QString 图标文件名(int 边长) { return QString("icon_%1.png").arg(边长); }

QByteArray 画窗口图标(int 边长) {
    QImage 图(边长, 边长, QImage::Format_ARGB32);
    图.fill(Qt::transparent);
    QPainter 画笔(&图);
    画笔.setRenderHint(QPainter::Antialiasing, true);
    // Proportions follow the side; the rim keeps at least a pixel so small icons still read
    // as a card against a red title bar.
    const qreal 边 = 边长;
    const qreal 框线 = std::max<qreal>(1.0, 边 / 32);
    const QRectF 卡(框线 / 2, 框线 / 2, 边 - 框线, 边 - 框线);
    QLinearGradient 渐变(0, 0, 0, 边);
    渐变.setColorAt(0, QColor(0xFFE8352A));
    渐变.setColorAt(1, QColor(0xFFB3121B));
    画笔.setPen(QPen(QColor(0xFFFFD86B), 框线));
    画笔.setBrush(渐变);
    画笔.drawRoundedRect(卡, 边 / 6, 边 / 6);
    const int 留白 = std::max(1, 边长 / 16);
    居中写字(画笔, QRect(留白, 留白, 边长 - 2 * 留白, 边长 - 2 * 留白), "福", 楷体族, 边长 * 13 / 16, true,
             QColor(0xFFFFD86B));
    画笔.end();

    QByteArray 字节;
    QBuffer 缓冲(&字节);
    缓冲.open(QIODevice::WriteOnly);
    if (!图.save(&缓冲, "PNG")) throw std::runtime_error("cannot encode the window icon");
    return 字节;
}

}  // namespace appdata_gen
