#pragma once
// The tips dialog: five usage tips shown one at a time, and the check box that keeps it
// from opening at start-up.

#include <QCheckBox>
#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QStringList>

class QKeyEvent;
class QResizeEvent;
class QShowEvent;

class TipDialog : public QDialog {
    Q_OBJECT

public:
    explicit TipDialog(QWidget* parent = nullptr);

    // Shows the tip after the current one; after the last comes the first again.
    void NextTip();
    // Closes the dialog the way the title bar's close box does.
    void OnClose();

    // Whatever ends the dialog ends it accepted: its callers store the check box only then.
    void done(int result) override;

    QLabel text;
    QPushButton next;
    // Hides QWidget::close() inside this class; OnClose() is the way to close.
    QPushButton close;
    QCheckBox dontShow;
    QStringList tips;
    int current = 0;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void PlaceControls();
};

// Runs the tips dialog modally over `parent` and stores its check box when it closes.
void ShowTips(QWidget* parent);
