// The main window on the offscreen platform: start-up state, the tips as laid out, the
// handlers, the carousel reaching 图片框3 and the clipboard copy by every way offered.
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QHelpEvent>
#include <QMenu>
#include <QMimeData>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QToolTip>
#include <gtest/gtest.h>

#include <functional>

#include <string>
#include <vector>

#include "app/carousel.h"
#include "app/data/embedded.h"
#include "app/data/icon_sizes.h"
#include "app/data/items.h"
#include "app/main_window.h"
#include "app/window_layout.h"
#include "qr/encode/qrcode.h"
#include "tests/app/app_test_support.h"
#include "tests/app/tips_measure.h"
#include "tests/support/bmp_reader.h"

namespace {

using namespace app;
using namespace apptest;

// The fixed start of every link the source QR codes carry; tests append a source's tag and compare
// the whole decoded text.
const std::string 链接前缀 = "https://render.example.com/p/c/17yq18lq3slc?source=";

// Reads the box's current picture as BMP bytes and returns the texts zbar finds in it, so a
// picture that is not one readable symbol fails the equality checks below.
std::vector<std::string> 解码(const PictureBox& 框) { return testsupport::zbar解码BMP(到向量(框.取图片())); }

// Each test gets a fresh window, already through its start-up handler, shown and exposed before
// the test body runs.
class 主窗口夹具 : public ::testing::Test {
protected:
    void SetUp() override {
        // The start-up handler runs before show; later tests rely on what it leaves: row 0 of the
        // sources selected and the carousel running.
        窗口.窗口创建完毕();
        窗口.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&窗口));
    }
    // Handler errors reach the fixture only through the callback given at construction, so a
    // nonzero count fails a test even when its own expectations passed.
    void TearDown() override { EXPECT_EQ(出口次数, 0) << "a handler reported a module error"; }

    void 点击(ListBox& 列表, int 行) {
        // Scrolls first: a row out of view has a rectangle outside the viewport, and a click there
        // would miss. A real click also reaches a row that is already current, which setCurrentRow
        // would not report again.
        列表.scrollToItem(列表.item(行));
        QTest::mouseClick(列表.viewport(), Qt::LeftButton, {}, 列表.visualItemRect(列表.item(行)).center());
    }

    // Declared before 窗口 because members initialise in declaration order, so the count exists
    // before the window can call the callback.
    int 出口次数 = 0;
    MainWindow 窗口{[this](const qr::模块异常&) { ++出口次数; }};
};

TEST_F(主窗口夹具, 标题位置大小与控件位置) {
    EXPECT_EQ(窗口.windowTitle(), QStringLiteral("喜来匣- 支付宝 纳吉妙招 2021 第二版"));
    EXPECT_EQ(窗口.pos(), QPoint(50, 50));
    EXPECT_EQ(窗口.size(), QSize(972, 590));
    EXPECT_EQ(窗口.图片框1().geometry(), QRect(220, 59, 300, 300));
    EXPECT_EQ(窗口.图片框2().geometry(), QRect(660, 57, 300, 300));
    EXPECT_EQ(窗口.图片框3().geometry(), QRect(538, 371, 180, 180));
    EXPECT_EQ(窗口.列表框1().geometry(), QRect(16, 59, 192, 304));
    EXPECT_EQ(窗口.列表框2().geometry(), QRect(528, 56, 128, 304));

    const QFont 字 = 窗口.列表框1().font();
    EXPECT_EQ(字.pixelSize(), 16);
    EXPECT_TRUE(字.bold());
    EXPECT_EQ(字.families().value(0), QStringLiteral("Microsoft YaHei"));
    // The tips measurement draws its reference lines in WenQuanYi Micro Hei, so that face has to
    // be in the list the labels use.
    EXPECT_TRUE(字.families().contains(QStringLiteral("WenQuanYi Micro Hei")));
    EXPECT_EQ(窗口.列表框1().palette().color(QPalette::Text), QColor(255, 0, 0));
    EXPECT_EQ(窗口.列表框2().palette().color(QPalette::Text), QColor(0, 96, 192));
}

TEST_F(主窗口夹具, 列表项与来源表一致) {
    // Every row index used below (5, 9, 12, 20 to 24, 37, 43, 51) lies inside these 52 rows.
    ASSERT_EQ(窗口.列表框1().count(), 52);
    EXPECT_EQ(窗口.列表框1().item(0)->text(), QStringLiteral("天猫精灵"));
    EXPECT_EQ(窗口.列表框1().item(43)->text(), QStringLiteral("青岛大数据局"));
    EXPECT_EQ(窗口.列表框1().item(51)->text(), QStringLiteral("书旗小说"));
    ASSERT_EQ(窗口.列表框2().count(), 11);
    EXPECT_EQ(窗口.列表框2().item(0)->text(), QStringLiteral("蓝鹊万能福"));
    EXPECT_EQ(窗口.列表框2().item(10)->text(), QStringLiteral("美颜相机"));
    // Nothing is selected in the fortunes list at start, yet 图片框2 already shows fortune picture 1.
    EXPECT_EQ(窗口.列表框2().取选中项(), -1);
}

TEST_F(主窗口夹具, 开窗就显示第一个来源的二维码) {
    EXPECT_EQ(窗口.列表框1().取选中项(), 0);
    const auto 图 = testsupport::读BMP(到向量(窗口.图片框1().取图片()));
    ASSERT_TRUE(图.has_value());
    EXPECT_EQ(图->宽, 300);
    EXPECT_EQ(图->高, 300);
    EXPECT_EQ(解码(窗口.图片框1()), std::vector<std::string>{链接前缀 + "JING_LING"});
    // 当前二维码 holds the last symbol encoded; the first source's link needs version 4.
    EXPECT_EQ(qr::当前二维码->取版本号(), 4);
}

TEST_F(主窗口夹具, 选择来源给出该行的准确链接) {
    const struct { int 行; const char* 链接; } 表[] = {
        {43, "https://render.example.com/p/c/17yq18lq3slc?source=QINGDAN_DASHUJU"},
        {51, "https://render.example.com/p/c/17yq18lq3slc?source=SHU_QI"},
        {37, "https://render.example.com/p/c/17yq18lq3slc?source=SHENZHEN_JIAOJING"},
    };
    for (const auto& 例 : 表) {
        窗口.列表框1().setCurrentRow(例.行);
        EXPECT_EQ(解码(窗口.图片框1()), std::vector<std::string>{例.链接}) << "row " << 例.行;
    }
    // The earlier cases select by setCurrentRow; this one goes through a mouse click.
    点击(窗口.列表框1(), 12);
    EXPECT_EQ(解码(窗口.图片框1()), std::vector<std::string>{链接前缀 + "DA_WAN"});
}

TEST_F(主窗口夹具, 再选同一行也重新生成二维码) {
    点击(窗口.列表框1(), 5);
    const QByteArray 第一次 = 窗口.图片框1().取图片();
    ASSERT_EQ(解码(窗口.图片框1()), std::vector<std::string>{链接前缀 + "KAO_LA"});
    // A different picture is put in first, so getting the same bytes back after clicking the
    // current row again proves the code was rebuilt.
    窗口.图片框1().置图片(data::福图片(3));  // something else, so a rebuild is visible
    点击(窗口.列表框1(), 5);
    EXPECT_EQ(窗口.图片框1().取图片(), 第一次);
}

TEST_F(主窗口夹具, 没有选中行的选择事件什么也不改) {
    // Gives list 2 a current row, so setting -1 at 350 is a change that emits.
    窗口.列表框2().setCurrentRow(4);
    const QByteArray 图1 = 窗口.图片框1().取图片();
    const QByteArray 图2 = 窗口.图片框2().取图片();
    const int 版本 = qr::当前二维码->取版本号();
    // Any encode run by a handler would overwrite this version-1 record with the link's own
    // version.
    qr::创建二维码("1");  // a version-1 symbol in the record: an encode would replace it
    ASSERT_EQ(qr::当前二维码->取版本号(), 1);

    QSignalSpy 选择1(&窗口.列表框1(), &ListBox::itemChosen);
    QSignalSpy 选择2(&窗口.列表框2(), &ListBox::itemChosen);
    窗口.列表框1().setCurrentRow(-1);
    窗口.列表框2().setCurrentRow(-1);
    ASSERT_EQ(选择1.count(), 1);
    ASSERT_EQ(选择2.count(), 1);
    EXPECT_EQ(窗口.图片框1().取图片(), 图1);
    EXPECT_EQ(窗口.图片框2().取图片(), 图2);
    EXPECT_EQ(qr::当前二维码->取版本号(), 1) << "an encode ran for version " << 版本;
}

TEST_F(主窗口夹具, 福列表显示对应图片) {
    const QByteArray 开窗图片 = 窗口.图片框2().取图片();
    EXPECT_EQ(开窗图片, data::福图片(1));
    for (int 行 = 0; 行 < 11; ++行) {
        窗口.列表框2().setCurrentRow(行);
        EXPECT_EQ(窗口.图片框2().取图片(), data::福图片(行)) << "row " << 行;
        EXPECT_TRUE(窗口.图片框2().有图片()) << "row " << 行;
    }
    点击(窗口.列表框2(), 1);
    EXPECT_EQ(窗口.图片框2().取图片(), 开窗图片);
}

// 400 x 367 scaled to the 300 width is a factor of 0.75: 367 × 0.75 = 275.25, kept as 275 rows,
// and (300 − 275) / 2 = 12.5 puts the top at row 12. Rows 11 and 287 lie just outside the picture.
TEST_F(主窗口夹具, 大福图缩到三百乘二七五居中不裁切) {
    窗口.列表框2().setCurrentRow(0);
    ASSERT_EQ(QImage::fromData(窗口.图片框2().取图片()).size(), QSize(400, 367));
    EXPECT_EQ(窗口.图片框2().图片区域(), QRect(0, 12, 300, 275));

    // Only the bands above and below the scaled picture show the box's background.
    const QImage 画面 = 窗口.图片框2().grab().toImage();
    const QColor 底色 = 窗口.图片框2().palette().color(QPalette::Window);
    for (int x = 0; x < 300; x += 7) {
        EXPECT_EQ(画面.pixelColor(x, 11), 底色);
        EXPECT_EQ(画面.pixelColor(x, 287), 底色);
    }
    int 图案像素 = 0;
    for (int y = 12; y < 287; y += 5)
        for (int x = 0; x < 300; x += 5) 图案像素 += 画面.pixelColor(x, y) != 底色;
    EXPECT_GT(图案像素, 0);
}

TEST_F(主窗口夹具, 轮播的第一帧立即到达图片框3) {
    EXPECT_EQ(窗口.取轮播().取轮播标志(), 1);
    const QByteArray 初始 = data::图片框3初始图片();
    EXPECT_EQ(QImage::fromData(初始).size(), QSize(279, 274));
    // Well before the five-second period.
    ASSERT_TRUE(QTest::qWaitFor([&] { return 窗口.图片框3().取图片() != 初始; }, 4000));
    const auto 帧 = testsupport::读BMP(到向量(窗口.图片框3().取图片()));
    ASSERT_TRUE(帧.has_value());
    EXPECT_EQ(帧->宽, 266);
    EXPECT_EQ(帧->高, 270);
    // The 266 x 270 frame is given the whole 180 x 180 box.
    EXPECT_EQ(窗口.图片框3().图片区域(), QRect(0, 0, 180, 180));
}

TEST_F(主窗口夹具, 提示文字整行可见且按布局的字与颜色) {
    // The checks xlx_tips_check makes on a screen grab, run here on the offscreen rendering of the
    // window.
    const QImage 画面 = 窗口.grab().toImage();
    const struct { const char* 名; const 布局::标签规格& 规格; std::string_view 文本; int 应见行数; } 表[] = {
        {"透明标签1", 布局::透明标签1, 布局::提示文本1, 12},  // the 13th line lies below the label
        {"透明标签5", 布局::透明标签5, 布局::提示文本2, 7},
    };
    for (const auto& 例 : 表) {
        const 标签量度 量 = 量标签(画面, 例.规格, 例.文本, 例.应见行数);
        EXPECT_TRUE(量.问题.empty()) << 例.名 << ":\n" << testing::PrintToString(量.问题) << "\n" << 量.报告;
    }
    EXPECT_EQ(窗口.透明标签1().行距(), 16);
    EXPECT_EQ(窗口.透明标签5().行距(), 16);
}

TEST_F(主窗口夹具, 二维码上的提示说可以双击复制) {
    QHelpEvent 悬停(QEvent::ToolTip, QPoint(150, 150), 窗口.图片框1().mapToGlobal(QPoint(150, 150)));
    QApplication::sendEvent(&窗口.图片框1(), &悬停);
    EXPECT_TRUE(QToolTip::isVisible());
    EXPECT_EQ(QToolTip::text(), QStringLiteral("双击复制二维码图片"));
    // Hidden so the tooltip does not carry over into later tests.
    QToolTip::hideText();
}

// Right-click on the QR code, then the menu's one entry, chosen with the keyboard.
void 从右键菜单复制(MainWindow& 窗口) {
    QStringList 菜单项;
    // Queued before the event because the menu runs its own loop inside sendEvent; the timer fires
    // in that loop, records the entries and picks the first with Down then Return. If no menu
    // opens, 菜单项 stays empty and the check below fails.
    QTimer::singleShot(0, [&] {
        auto* 菜单 = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!菜单) return;  // no menu opened: nothing is waiting for this
        for (const QAction* 项 : 菜单->actions()) 菜单项 << 项->text();
        QTest::keyClick(菜单, Qt::Key_Down);
        QTest::keyClick(菜单, Qt::Key_Return);
    });
    const QPoint 点(150, 150);
    QContextMenuEvent 右键(QContextMenuEvent::Mouse, 点, 窗口.图片框1().mapToGlobal(点));
    QApplication::sendEvent(&窗口.图片框1(), &右键);
    EXPECT_EQ(菜单项, QStringList{QStringLiteral("复制二维码图片")});
}

TEST_F(主窗口夹具, 双击与CtrlC与右键菜单都把整张二维码放上剪贴板) {
    QClipboard* 剪贴板 = QGuiApplication::clipboard();
    const struct { const char* 方式; int 行; const char* 来源; std::function<void(MainWindow&)> 复制; } 表[] = {
        {"double-click", 20, "SANYA_RIBAO",
         [](MainWindow& 窗) { QTest::mouseDClick(&窗.图片框1(), Qt::LeftButton, {}, QPoint(150, 150)); }},
        {"double-click again", 21, "CHUNCHENG_WANBAO",
         [](MainWindow& 窗) { QTest::mouseDClick(&窗.图片框1(), Qt::LeftButton, {}, QPoint(150, 150)); }},
        {"Ctrl+C, focus in the sources", 22, "GUIZHOU_DUSHIBAO",
         [](MainWindow& 窗) {
             窗.列表框1().setFocus();
             QTest::keyClick(&窗.列表框1(), Qt::Key_C, Qt::ControlModifier);
         }},
        {"Ctrl+C, focus in the fortunes", 23, "HUANG_HE",
         [](MainWindow& 窗) {
             窗.列表框2().setFocus();
             QTest::keyClick(&窗.列表框2(), Qt::Key_C, Qt::ControlModifier);
         }},
        {"context menu", 24, "SHANXI_TOUTIAO", 从右键菜单复制},
    };
    // The Ctrl+C cases need the window active for the shortcut to fire.
    窗口.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&窗口));
    for (const auto& 例 : 表) {
        // Text on the clipboard first, so a copy that did nothing leaves text behind and hasText
        // catches it; each case also uses a new row, so a stale image would decode to the wrong
        // source.
        剪贴板->setText(QStringLiteral("旧内容"));
        窗口.列表框1().setCurrentRow(例.行);
        例.复制(窗口);
        const QImage 图 = 剪贴板->image();
        EXPECT_EQ(图.size(), QSize(300, 300)) << 例.方式;
        // Both sides go to RGB32, since the clipboard may hand back the image in another format.
        EXPECT_EQ(图.convertToFormat(QImage::Format_RGB32),
                  QImage::fromData(窗口.图片框1().取图片()).convertToFormat(QImage::Format_RGB32))
            << 例.方式;
        EXPECT_FALSE(剪贴板->mimeData()->hasText()) << 例.方式;
        EXPECT_EQ(解码图像(图), std::vector<std::string>{链接前缀 + 例.来源}) << 例.方式;
    }
    EXPECT_EQ(窗口.复制动作().shortcut(), QKeySequence(Qt::CTRL | Qt::Key_C));
}

TEST_F(主窗口夹具, 窗口图标有每种边长) {
    const QList<QSize> 尺寸 = 窗口.windowIcon().availableSizes();
    for (const int 边长 : data::图标边长) EXPECT_TRUE(尺寸.contains(QSize(边长, 边长))) << 边长;
}

// Row 9 is selected first; a second start-up run that reselected row 0 would change the picture.
TEST_F(主窗口夹具, 开窗处理只运行一次) {
    窗口.列表框1().setCurrentRow(9);
    const QByteArray 图 = 窗口.图片框1().取图片();
    窗口.窗口创建完毕();
    EXPECT_EQ(窗口.图片框1().取图片(), 图);
}

// No fixture here: this test closes the window itself and waits on the frame signal.
TEST(主窗口, 关窗时轮播线程结束) {
    MainWindow 窗口{[](const qr::模块异常&) {}};
    窗口.窗口创建完毕();
    窗口.show();
    QSignalSpy 帧(&窗口, &MainWindow::carouselFrameShown);
    ASSERT_TRUE(帧.wait(4000));
    EXPECT_TRUE(窗口.close());
    // Closing joined the worker: no frame arrives any more.
    QTest::qWait(100);
    const auto 已到帧数 = 帧.count();
    QTest::qWait(200);
    EXPECT_EQ(帧.count(), 已到帧数);
}

}  // namespace
