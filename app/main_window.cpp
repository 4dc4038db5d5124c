/*
 * Builds the fixed-layout window from the layout constants, wires the lists, the QR box and the
 * copy action to their handlers, and drives the carousel. Each user-triggered handler runs through
 * 在边界执行 with 出口_, so a module error goes to that exit. The carousel is created in the constructor
 * but started only by 窗口创建完毕, which also shows the first QR code. Frames come back on this thread
 * through 置轮播图片. Both closeEvent and the destructor stop the worker.
 */
#include "app/main_window.h"

#include <QAction>
#include <QCloseEvent>
#include <QIcon>
#include <QImage>
#include <QKeySequence>
#include <QPixmap>
#include <QPalette>
#include <QString>
#include <QStringList>

#include "app/carousel.h"
#include "app/clipboard.h"
#include "app/data/embedded.h"
#include "app/data/icon_sizes.h"
#include "app/data/items.h"
#include "app/window_fonts.h"
#include "app/window_layout.h"
#include "qr/encode/qrcode.h"

namespace app {

namespace {

QString 文本(std::string_view 字) { return QString::fromUtf8(字.data(), static_cast<qsizetype>(字.size())); }

QRect 矩形(const 布局::矩形& 位置) { return QRect(位置.x, 位置.y, 位置.宽, 位置.高); }

QColor 颜色(const 布局::颜色& 色) { return QColor(色.r, 色.g, 色.b); }

TransparentLabel* 新标签(QWidget* 父, const 布局::标签规格& 规格, std::string_view 内容) {
    auto* 标签 = new TransparentLabel(父);
    标签->setGeometry(矩形(规格.位置));
    标签->setFont(布局字体(规格.字));
    标签->置行距(布局::行距(规格.字));
    QPalette 调色板 = 标签->palette();
    调色板.setColor(QPalette::WindowText, 颜色(规格.文字色));
    标签->setPalette(调色板);
    标签->置文本(内容);
    return 标签;
}

ListBox* 新列表(QWidget* 父, const 布局::列表规格& 规格, const QStringList& 项目) {
    auto* 列表 = new ListBox(父);
    列表->setGeometry(矩形(规格.位置));
    列表->setFont(布局字体(规格.字));
    QPalette 调色板 = 列表->palette();
    调色板.setColor(QPalette::Text, 颜色(规格.文字色));
    调色板.setColor(QPalette::Base, 颜色(规格.底色));
    列表->setPalette(调色板);
    列表->addItems(项目);
    return 列表;
}

PictureBox* 新图片框(QWidget* 父, const 布局::矩形& 位置, 显示方式 方式, bool 有边框) {
    auto* 框 = new PictureBox(父, 方式, 有边框);
    框->置位置(矩形(位置));
    return 框;
}

QIcon 窗口图标() {
    QIcon 图标;
    for (const int 边长 : data::图标边长) 图标.addPixmap(QPixmap::fromImage(QImage::fromData(data::窗口图标(边长))));
    return 图标;
}

QStringList 来源文本() {
    QStringList 项目;
    for (const auto& 来源 : data::来源列表()) 项目 << 文本(来源.文本);
    return 项目;
}

QStringList 福名文本() {
    QStringList 项目;
    for (const auto 名 : data::福名列表()) 项目 << 文本(名);
    return 项目;
}

}  // namespace

// An empty 出口 falls back to 报告并退出, so 出口_ is always callable by the handlers.
MainWindow::MainWindow(异常出口 出口) : 出口_(出口 ? std::move(出口) : 异常出口(报告并退出)) {
    setWindowTitle(文本(布局::窗口标题));
    setWindowIcon(窗口图标());
    move(布局::窗口.x, 布局::窗口.y);
    resize(布局::窗口.宽, 布局::窗口.高);
    建立控件();
    // Created after 建立控件 because its callback writes into 图片框3_; no frame arrives before 窗口创建完毕
    // starts it.
    轮播_ = std::make_unique<轮播>(this, [this](const QByteArray& 字节) { 置轮播图片(字节); });
    连接事件();
}

// Stopping here as well covers a window destroyed without a close event; 停止 returns at once when
// the worker is already gone.
MainWindow::~MainWindow() { 轮播_->停止(); }

void MainWindow::建立控件() {
    新标签(this, 布局::透明标签3, 布局::操作步骤1);
    新标签(this, 布局::透明标签6, 布局::操作步骤2);
    列表框1_ = 新列表(this, 布局::列表框1, 来源文本());
    // Row 0 matches the QR code that 窗口创建完毕 shows for source 0.
    列表框1_->置选中项(0);
    图片框1_ = 新图片框(this, 布局::图片框1, 显示方式::居中缩小, true);
    列表框2_ = 新列表(this, 布局::列表框2, 福名文本());
    图片框2_ = 新图片框(this, 布局::图片框2, 显示方式::居中缩小, true);
    图片框2_->置图片(data::福图片(1));
    透明标签1_ = 新标签(this, 布局::透明标签1, 布局::提示文本1);
    新标签(this, 布局::透明标签4, 布局::分隔线文本());
    图片框3_ = 新图片框(this, 布局::图片框3, 显示方式::拉伸, false);
    图片框3_->置图片(data::图片框3初始图片());
    透明标签5_ = 新标签(this, 布局::透明标签5, 布局::提示文本2);
    新标签(this, 布局::透明标签2, 布局::署名文本);
    列表框1_->setFocus();

    // The double-click copies silently; the tooltip says so, and Ctrl+C and the context menu
    // offer the same copy. Ctrl+C belongs to the whole window: the focus is mostly in a list.
    图片框1_->setToolTip(文本(布局::图片框1提示));
    // Parented to 图片框1_ and added to it, so the ActionsContextMenu policy lists it in that box's
    // context menu.
    复制动作_ = new QAction(文本(布局::复制菜单项), 图片框1_);
    复制动作_->setShortcut(QKeySequence::Copy);
    复制动作_->setShortcutContext(Qt::WindowShortcut);
    图片框1_->addAction(复制动作_);
    图片框1_->setContextMenuPolicy(Qt::ActionsContextMenu);
}

void MainWindow::连接事件() {
    connect(列表框1_, &ListBox::itemChosen, this, [this] { 在边界执行([this] { 列表框1被选择(); }, 出口_); });
    connect(列表框2_, &ListBox::itemChosen, this, [this] { 在边界执行([this] { 列表框2被选择(); }, 出口_); });
    connect(图片框1_, &PictureBox::doubleClicked, this, [this] { 在边界执行([this] { 复制二维码(); }, 出口_); });
    connect(复制动作_, &QAction::triggered, this, [this] { 在边界执行([this] { 复制二维码(); }, 出口_); });
}

void MainWindow::窗口创建完毕() {
    // A second call returns at once, so the first QR code and the carousel start only once.
    if (已创建_) return;
    已创建_ = true;
    显示二维码(0);
    // If the stream does not read, 启动 returns false and 图片框3 keeps the initial picture set in
    // 建立控件.
    轮播_->启动(data::轮播图像列表());
}

void MainWindow::显示二维码(int 行) {
    // Built anew every time, at the box's current size.
    图片框1_->置图片(qr::创建二维码(data::活动链接(行), "L", 图片框1_->width(), 图片框1_->height()));
}

void MainWindow::列表框1被选择() {
    const int 行 = 列表框1_->取选中项();
    // Negative rows and rows past the source table leave the QR code unchanged.
    if (行 < 0 || 行 >= data::来源数) return;
    显示二维码(行);
}

void MainWindow::列表框2被选择() {
    const int 行 = 列表框2_->取选中项();
    if (行 < 0 || 行 >= data::福数) return;
    图片框2_->置图片(data::福图片(行));
}

void MainWindow::复制二维码() { 复制图片到剪贴板(图片框1_->取图片()); }

void MainWindow::置轮播图片(const QByteArray& 字节) {
    图片框3_->置图片(字节);
    // Emitted only after the picture is set, so a listener sees the new frame already in place.
    emit carouselFrameShown();
}

void MainWindow::closeEvent(QCloseEvent* 事件) {
    // The worker ends with the window, before the application object goes.
    轮播_->停止();
    QWidget::closeEvent(事件);
}

}  // namespace app
