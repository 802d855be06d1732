#pragma once

// Reports only the user's picks, never the program's own SetIndex: the
// change rule the window relies on.

#include <QComboBox>

namespace nubi {

// Fixed items, no typing.
class DropDownList : public QComboBox {
    Q_OBJECT
public:
    static constexpr int ItemHeight = 16;

    explicit DropDownList(QWidget* parent = nullptr);

    // An index outside the items leaves no item selected. Never emits Picked.
    void SetIndex(int i);
    // -1 while no item is selected.
    int Index() const;
    // Empty outside the items.
    QString ItemText(int i) const;

signals:
    // The user picked an item (also the one already shown).
    void Picked();

protected:
    void paintEvent(QPaintEvent* event) override;
    // Only a list that has the focus takes the wheel: scrolling over a panel
    // must not change the lists it passes.
    void wheelEvent(QWheelEvent* event) override;
};

}  // namespace nubi
