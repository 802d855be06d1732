/*
 * Shows which step of a device transfer is running and how far it has got, as a line of words
 * above a bar. Begin resets the bar, places the window and shows it; Start and SetPercent then
 * change the step or the value and repaint at once, and End hides it. The words are built from the
 * stored step and the bar's own value, so the percentage is kept in one place.
 */
#include "app/windows/TransferProgress.h"

#include <QCoreApplication>
#include <QLabel>
#include <QProgressBar>
#include <QVBoxLayout>

namespace nubi {

QString TransferProgress::PhaseText(DeviceLink::Step step) {
    switch (step) {
    case DeviceLink::Step::Read:
        return QCoreApplication::translate("nubi::TransferProgress", "Reading the scenes from the device…");
    case DeviceLink::Step::ReadAgain:
        return QCoreApplication::translate("nubi::TransferProgress", "Reading the scenes again…");
    case DeviceLink::Step::Write:
        return QCoreApplication::translate("nubi::TransferProgress", "Sending scenes to the device…");
    case DeviceLink::Step::ReadBack:
        return QCoreApplication::translate("nubi::TransferProgress", "Checking what the device holds…");
    case DeviceLink::Step::ReadBackAgain:
        return QCoreApplication::translate("nubi::TransferProgress", "Checking what the device holds, again…");
    }
    return {};
}

TransferProgress::TransferProgress(QWidget* window)
    : QWidget(window, Qt::Tool | Qt::FramelessWindowHint), window_(window) {
    setObjectName(QStringLiteral("TransferProgress"));
    setAttribute(Qt::WA_ShowWithoutActivating);
    setAutoFillBackground(true);
    text_ = new QLabel(this);
    text_->setObjectName(QStringLiteral("TransferProgressText"));
    text_->setTextFormat(Qt::PlainText);
    bar_ = new QProgressBar(this);
    bar_->setRange(0, 100);
    bar_->setTextVisible(false);  // the words say it
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(16, 12, 16, 12);
    layout->addWidget(text_);
    layout->addWidget(bar_);
    setFixedWidth(360);
}

QString TransferProgress::Text() const { return text_->text(); }

void TransferProgress::Begin(DeviceLink::Step step) {
    step_ = step;
    bar_->setValue(0);
    ShowText();
    // Sized before the move, which centres by width(): over a window 1000 wide the left edge lands
    // at (1000 - 360) / 2 = 320.
    adjustSize();
    // Over the middle of the device picture.
    if (window_) move(window_->mapToGlobal(QPoint((window_->width() - width()) / 2, window_->height() / 4)));
    show();
}

void TransferProgress::Start(DeviceLink::Step step) {
    step_ = step;
    // While hidden only the step is kept. The bar is not reset here, so the new words carry the
    // last percentage until SetPercent changes it.
    if (!isVisible()) return;
    ShowText();
    repaint();
}

void TransferProgress::SetPercent(int percent) {
    // A repeated percentage costs no repaint.
    if (!isVisible() || percent == bar_->value()) return;
    bar_->setValue(percent);
    ShowText();
    repaint();
}

void TransferProgress::End() { hide(); }

void TransferProgress::ShowText() {
    // The last % has no digit after it, so arg() leaves it as the percent sign.
    text_->setText(QStringLiteral("%1 %2 %").arg(PhaseText(step_)).arg(bar_->value()));
}

}  // namespace nubi
