#include "app/tip_dialog.h"

#include <QApplication>
#include <QKeyEvent>
#include <QResizeEvent>
#include <QScreen>
#include <QShowEvent>
#include <QStyle>

#include "app/settings.h"

TipDialog::TipDialog(QWidget* parent)
    : QDialog(parent), text(this), next(this), close(this), dontShow(this)
{
    setWindowTitle(QStringLiteral("贴示"));
    resize(400, 250);

    tips = {
        QStringLiteral("函数表达式之间用分号隔开."),
        QStringLiteral("在用鼠标滚轮缩放图像时, 按住Shift会加速缩放."),
        QStringLiteral("在用鼠标滚轮缩放图像时, 按住Ctrl会缓慢缩放."),
        QStringLiteral("按Ctrl+0回到平移前的位置, 缩放也恢复默认值."),
        QStringLiteral("按鼠标右键可以设置是否显示坐标轴和网格."),
    };

    text.setTextFormat(Qt::PlainText);  // an ampersand or a tag in a tip shows as typed
    text.setText(tips[current]);
    text.setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    QFont font = QApplication::font();
    font.setPixelSize(16);
    text.setFont(font);

    // The dialog takes no keys but the buttons' access keys: no Enter for a default button.
    next.setAutoDefault(false);
    close.setAutoDefault(false);
    next.setText(QStringLiteral("&Next"));
    connect(&next, &QPushButton::clicked, this, &TipDialog::NextTip);
    close.setText(QStringLiteral("&Close"));
    connect(&close, &QPushButton::clicked, this, &TipDialog::OnClose);
    dontShow.setText(QStringLiteral("启动时不显示贴示"));
    dontShow.setChecked(LoadDontShowTip());

    // No minimise button: minimised, the modal dialog would leave its owner blocked with nothing
    // on screen to close it by. The close box stays, and closes like "Close".
    setWindowFlags((windowFlags() | Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint) &
                   ~Qt::WindowMinimizeButtonHint);
    PlaceControls();
}

void TipDialog::NextTip()
{
    current = (current + 1) % int(tips.size());
    text.setText(tips[current]);
}

void TipDialog::OnClose()
{
    QWidget::close();
}

void TipDialog::done(int)
{
    QDialog::done(QDialog::Accepted);
}

// Nor Esc, which a dialog would take to close itself.
void TipDialog::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape)
        return;
    QDialog::keyPressEvent(event);
}

void TipDialog::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    PlaceControls();
}

// The label keeps to the top left, the buttons to the bottom right corner and the check
// box to the bottom left corner, whatever the size.
void TipDialog::PlaceControls()
{
    const int w = width();
    const int h = height();
    text.setGeometry(20, 20, 360, 100);
    next.setGeometry(w - 100 - 80, h - 20 - 30, 80, 30);
    close.setGeometry(w - 20 - 70, h - 20 - 30, 70, 30);
    dontShow.setGeometry(20, h - 25 - 20, 200, 20);
}

// Centred on the screen, not over the main window as a dialog would be by default.
void TipDialog::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (!event->spontaneous())
        setGeometry(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, size(),
                                        screen()->availableGeometry()));
}

void ShowTips(QWidget* parent)
{
    TipDialog dialog(parent);
    if (dialog.exec() == QDialog::Accepted)
        SaveDontShowTip(dialog.dontShow.isChecked());
}
