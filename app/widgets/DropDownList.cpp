/*
 * A combo box with rows of fixed height that passes on user picks as Picked, leaves the wheel
 * alone until it has the focus, and draws the focus frame over its finished painting.
 */
#include "app/widgets/DropDownList.h"

#include "app/widgets/FocusFrame.h"

#include <QStyledItemDelegate>
#include <QWheelEvent>

namespace nubi {
namespace {

class FixedHeightDelegate final : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        QSize size = QStyledItemDelegate::sizeHint(option, index);
        size.setHeight(DropDownList::ItemHeight);
        return size;
    }
};

}  // namespace

DropDownList::DropDownList(QWidget* parent) : QComboBox(parent) {
    setEditable(false);
    setFocusPolicy(Qt::StrongFocus);  // not Qt::WheelFocus: the wheel gives no focus
    setItemDelegate(new FixedHeightDelegate(this));
    // activated() comes only from the user; currentIndexChanged() would also
    // report the program's own SetIndex().
    connect(this, &QComboBox::activated, this, &DropDownList::Picked);
}

// Qt reads -1 as no selection: with 3 items, SetIndex(3) clears the choice.
void DropDownList::SetIndex(int i) { setCurrentIndex(i >= 0 && i < count() ? i : -1); }

void DropDownList::wheelEvent(QWheelEvent* event) {
    if (!hasFocus()) {
        // An ignored wheel event goes on to the parent, so a surrounding panel can scroll instead.
        event->ignore();
        return;
    }
    QComboBox::wheelEvent(event);
}

int DropDownList::Index() const { return currentIndex(); }

QString DropDownList::ItemText(int i) const { return i >= 0 && i < count() ? itemText(i) : QString(); }

void DropDownList::paintEvent(QPaintEvent* event) {
    QComboBox::paintEvent(event);
    DrawFocusFrame(this);
}

}  // namespace nubi
