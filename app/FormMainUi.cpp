/*
 * Builds the main window's widgets, places them at fixed pixel positions and stores them in the
 * members of FormMainUi. SetupUi is the way in and runs the other steps in an order that counts:
 * it settles which widget lies above which, and later steps read members that earlier ones filled.
 * Most property editors come from constant tables of PanelEditor rows. For each row the type of
 * the member pointer picks the widget class, while the setting's own record supplies caption, list
 * items and number range. Widgets get a Qt parent that deletes them, so the members are plain
 * pointers.
 */
#include "app/FormMainUi.h"

#include "app/FormMainParts.h"
#include "app/SceneWords.h"
#include "app/WindowColours.h"
#include "app/widgets/ColourSwatch.h"
#include "app/widgets/DropDownList.h"
#include "app/widgets/IntegerInput.h"
#include "app/widgets/NumberField.h"
#include "app/widgets/OverlayCaption.h"
#include "app/widgets/PadPalette.h"
#include "app/widgets/SceneButton.h"
#include "app/widgets/SpinButton.h"
#include "app/widgets/TextField.h"
#include "scene/CaptionText.h"
#include "scene/ControlMap.h"
#include "scene/SettingTexts.h"

#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QCoreApplication>
#include <QFrame>
#include <QLabel>
#include <QLayout>
#include <QListWidget>
#include <QMainWindow>
#include <QMenuBar>
#include <QProgressBar>
#include <QPushButton>

namespace nubi {
namespace {

// PanelEditor in the header repeats this size as the default of its own size field, and table rows
// use that one. A change here alone reaches only the editors placed by hand.
constexpr QSize EditorSize(145, 24);
constexpr int CaptionGap = 5;  // between a left-column caption and its editor

// Command+H is the system's Hide on macOS, and Qt's Ctrl is Command there:
// About takes the Control key, which Qt calls Meta on macOS.
#if defined(Q_OS_MACOS)
constexpr auto AboutModifier = Qt::META;
#else
constexpr auto AboutModifier = Qt::CTRL;
#endif

// The size is in pixels, not points, because all geometry here is in fixed pixels. A point size
// would grow with the screen's resolution setting and overrun the boxes.
QFont ArialFont(int pixels, bool bold = false) {
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}

// The platform's font for a kind of widget, kept against the window's Arial.
QFont SystemFont(const char* className) {
    QFont font = QApplication::font(className);
    // A widget fills the font attributes not marked as set from its parent's font. Marking all of
    // them as set keeps the parent's family and size out.
    font.setResolveMask(QFont::AllPropertiesResolved);
    return font;
}

// Changes one role on a copy of the widget's palette and sets the copy back, so the other roles
// keep their colours.
void SetColour(QWidget* widget, QPalette::ColorRole role, const QColor& colour) {
    QPalette palette = widget->palette();
    palette.setColor(role, colour);
    widget->setPalette(palette);
}

// The caption of an editor: right-aligned to the editor in the left column,
// left-aligned at its own place in the right column. It also names the editor
// for screen readers and for its undo steps.
void AddCaption(QWidget* panel, QWidget* editor, const QString& text, QPoint at, QPoint editorAt) {
    auto* caption = new QLabel(text, panel);
    caption->setBuddy(editor);
    editor->setAccessibleName(text);
    constexpr int height = 17;
    // Editors stand at x 136 in the left column and at 392 or 418 in the right one, so 200 tells
    // them apart. On the left only the y of the caption's place is used: the label runs from 0 to
    // 136 - 5 = 131. On the right a caption at 293 with its editor at 418 is 418 - 293 - 2 = 123
    // wide.
    if (editorAt.x() < 200) {
        caption->setGeometry(0, at.y(), editorAt.x() - CaptionGap, height);
        caption->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    } else {
        caption->setGeometry(at.x(), at.y(), editorAt.x() - at.x() - 2, height);
        caption->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    }
}

// Finishes a new widget and returns the same pointer, so that making, placing and storing it fit
// in one expression. An empty caption makes no label and sets no accessible name, which is then
// left to the caller.
template <class Editor>
Editor* Place(Editor* editor, const char* name, QWidget* panel, const QString& caption, QPoint captionAt,
              QPoint editorAt, QSize size = EditorSize) {
    // Lists are made with their panel as parent already. The other editors arrive without one, and
    // until this line nothing owns them.
    if (editor->parentWidget() != panel) editor->setParent(panel);
    editor->setObjectName(QLatin1String(name));
    editor->setGeometry(QRect(editorAt, size));
    if (!caption.isEmpty()) AddCaption(panel, editor, caption, captionAt, editorAt);
    return editor;
}

// The items go in once the list has its parent's font: a list filled before
// would measure all its items again when that font reached it.
DropDownList* List(QWidget* panel, const QStringList& items) {
    auto* list = new DropDownList(panel);
    list->addItems(items);
    return list;
}

// The field has no parent yet; Place gives it one.
NumberField* Number(int minimum, int maximum) {
    auto* field = new NumberField(minimum, maximum);
    field->setCursor(Qt::SizeVerCursor);
    return field;
}

// The length is passed along because a string_view need not end in a zero byte.
QString Latin1(std::string_view text) { return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size())); }

// Keeps the order and number of the setting's items, so that row n of the list is item n of the
// setting.
QStringList Items(SettingEditor editor) {
    QStringList items;
    for (const std::string& item : ListItems(editor)) items << SceneWord(item);
    return items;
}

// The same for a fixed array of texts, such as the display modes. The argument's type picks the
// overload.
template <std::size_t N>
QStringList Items(const std::array<std::string_view, N>& texts) {
    QStringList items;
    for (const std::string_view text : texts) items << SceneWord(text);
    return items;
}

// The editor of one setting, named after its field: "Sel" for a list, "Edit" for a field.
template <class Widget>
Widget* MakeEditor(QWidget* panel, const PanelEditor& row) {
    const SettingInfo& setting = SettingOf(row.field);
    Widget* editor = nullptr;
    // The choice is made at compile time because the branches yield different pointer types: with
    // a plain if, the branches not meant for Widget would have to compile too. A number field gets
    // the range as shown, not as stored: a setting stored as 0 to 15 with a ShownOffset of 1 would
    // get a field from 1 to 16.
    if constexpr (std::is_same_v<Widget, DropDownList>)
        editor = List(panel, Items(setting.Editor));
    else if constexpr (std::is_same_v<Widget, NumberField>)
        editor = Number(setting.Minimum + setting.ShownOffset, setting.Maximum + setting.ShownOffset);
    else
        editor = new TextField;
    // Number fields and text fields share the prefix "Edit"; only a list gets "Sel".
    const QString name =
        QLatin1String(std::is_same_v<Widget, DropDownList> ? "Sel" : "Edit") + Latin1(InfoOf(row.field).name);
    // The bytes behind qPrintable live until the end of this statement. That is long enough, since
    // Place turns them into a QString before it returns.
    return Place(editor, qPrintable(name), panel, SceneWord(setting.Caption), row.captionAt, row.editorAt, row.size);
}

// Rows stand 32 pixels apart (8, 40, 72, 104, 136), with each caption 4 pixels below the top of
// its editor. The left column starts at 40 because SetupPanels puts the scene name at 8. The empty
// braces mean no slider field, and a closing true sets showsText.
constexpr PanelEditor CommonEditors[] = {
    {&FormMainUi::SelSceneMIDICh, FieldId::SceneMIDICh, {}, {37, 44}, {136, 40}},
    {&FormMainUi::SelPianoKeyCh, FieldId::PianoKeyCh, {}, {13, 76}, {136, 72}},
    {&FormMainUi::EditBendSpeed, FieldId::BendSpeed, {}, {18, 108}, {136, 104}, true},
    {&FormMainUi::EditKeyTrans, FieldId::KeyTrans, {}, {293, 12}, {418, 8}},
    {&FormMainUi::SelKeyVelocityCurve, FieldId::KeyVelocityCurve, {}, {293, 44}, {418, 40}},
    {&FormMainUi::EditKeyConstVelocity, FieldId::KeyConstVelocity, {}, {293, 76}, {418, 72}, true},
    {&FormMainUi::SelPadVelocityCurve, FieldId::PadVelocityCurve, {}, {293, 108}, {418, 104}},
    {&FormMainUi::EditPadConstVelocity, FieldId::PadConstVelocity, {}, {293, 140}, {418, 136}, true},
};
constexpr PanelEditor GroupEditors[] = {
    {&FormMainUi::SelMIDICh, FieldId::MIDICh, {}, {40, 12}, {136, 8}},
};
// The third entry is the slider's counterpart of the knob's field. MakeEditor reads only the
// knob's field, so object names, captions, items and ranges made here are those of the knob
// settings.
constexpr PanelEditor KonbEditors[] = {
    {&FormMainUi::SelKonbEnable, FieldId::KonbEnable, FieldId::SliderEnable, {80, 12}, {136, 8}},
    {&FormMainUi::EditKonbCCNumber, FieldId::KonbCCNumber, FieldId::SliderCCNumber, {51, 44}, {136, 40}},
    {&FormMainUi::EditKonbURValue, FieldId::KonbURValue, FieldId::SliderURValue, {9, 76}, {136, 72}},
    {&FormMainUi::EditKonbLLValue, FieldId::KonbLLValue, FieldId::SliderLLValue, {18, 108}, {136, 104}},
};
// A pad's assign type is loaded before its number, which it decides the form of.
constexpr PanelEditor PadEditors[] = {
    {&FormMainUi::SelPadAssignType, FieldId::PadAssignType, {}, {46, 12}, {136, 8}},
    {&FormMainUi::EditPadCCNumber, FieldId::PadCCNumber, {}, {18, 44}, {136, 40}, false, {124, 24}},
    {&FormMainUi::EditPadONValue, FieldId::PadONValue, {}, {64, 76}, {136, 72}},
    {&FormMainUi::EditPadOFFValue, FieldId::PadOFFValue, {}, {55, 108}, {136, 104}},
    {&FormMainUi::SelPadBehavior, FieldId::PadBehavior, {}, {302, 12}, {392, 8}},
    {&FormMainUi::SelPadMIDICh, FieldId::PadMIDICh, {}, {302, 44}, {392, 40}},
    {&FormMainUi::SelPadCR, FieldId::PadCR, {}, {302, 76}, {392, 72}},
    {&FormMainUi::SelPadCG, FieldId::PadCG, {}, {302, 108}, {392, 106}},
    {&FormMainUi::SelPadCB, FieldId::PadCB, {}, {302, 140}, {392, 138}},
};
constexpr PanelEditor KeyEditors[] = {
    {&FormMainUi::SelKeyAssignType, FieldId::KeyAssignType, {}, {46, 12}, {136, 8}},
    {&FormMainUi::EditKeyCCNumber, FieldId::KeyCCNumber, {}, {18, 44}, {136, 40}},
    {&FormMainUi::EditKeyONValue, FieldId::KeyONValue, {}, {64, 76}, {136, 72}},
    {&FormMainUi::EditKeyOFFValue, FieldId::KeyOFFValue, {}, {55, 108}, {136, 104}},
    {&FormMainUi::SelKeyBehavior, FieldId::KeyBehavior, {}, {302, 44}, {392, 40}},
};
// Keep the same order as FormMainUi::Panels(). The spans refer to the constant arrays above, which
// last as long as the program, so PanelTable can hand them out freely.
constexpr PanelRows Panels[] = {
    {&FormMainUi::PanelCommon, CommonEditors}, {&FormMainUi::PanelGroup, GroupEditors},
    {&FormMainUi::PanelKonb, KonbEditors},     {&FormMainUi::PanelPad, PadEditors},
    {&FormMainUi::PanelKey, KeyEditors},
};

}  // namespace

std::span<const PanelRows> PanelTable() { return Panels; }

// Call it once per object: a second call would make a second set of widgets and overwrite the
// pointers to the first. The five panels must exist before SetupPanels fills them, and the scene
// shortcuts and editors before SetupMenu and SetupTabOrder link them up.
void FormMainUi::SetupUi(QMainWindow* window) {
    window->setObjectName(QStringLiteral("FormMain"));
    window->setWindowTitle(QStringLiteral("Pavox Nubi"));
    // CustomizeWindowHint drops the default title bar buttons, so only those listed appear.
    // Maximize is left out, in keeping with the fixed window size.
    window->setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                           Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    // Set before any child is made, so that children take this font from the start and need not be
    // measured again.
    window->setFont(ArialFont(14));

    auto* client = new QWidget(window);
    client->setObjectName(QStringLiteral("ClientArea"));
    // This size decides the window's own, through the size constraint set at the end of this
    // method.
    client->setFixedSize(ClientWidth, ClientHeight);
    client->setAutoFillBackground(true);
    window->setCentralWidget(client);

    // Creation order is stacking order: graphic items first, input controls last.
    SetupPicture(client);
    SetupCaptions(client);

    ProgressBar1 = new QProgressBar(client);
    ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    ProgressBar1->setGeometry(46, 173, 697, 16);
    ProgressBar1->setFont(ArialFont(14));
    ProgressBar1->setAlignment(Qt::AlignCenter);
    // name() gives the colour as text in the #RRGGBB form that a style sheet reads, and arg fills
    // both %1 places in one call.
    const QString hot = HotLightColour().name();
    ProgressBar1->setStyleSheet(QStringLiteral("QProgressBar { border: none; background: transparent; color: %1; }"
                                               "QProgressBar::chunk { background: %1; }")
                                    .arg(hot));
    // A child appears together with its parent unless it was hidden explicitly, so the bar has to
    // be hidden here to be absent at the start.
    ProgressBar1->hide();

    ControlList = new QListWidget(client);
    ControlList->setObjectName(QStringLiteral("ControlList"));
    ControlList->setGeometry(25, 356, 145, 166);
    // Lets the list measure one row and use the result for the rest. That holds only while the
    // rows below all get the same size hint.
    ControlList->setUniformItemSizes(true);
    ControlList->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    ControlList->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Needs Label2, which SetupPicture has made by now.
    ControlList->setAccessibleName(Label2->text());
    // Row n is control entry n. SetupCaptions relies on the same numbering when it gives label i
    // the word of entry i + 1. Passing the list to the constructor appends the item and makes the
    // list its owner.
    for (int entry = 0; entry < ControlListCount; ++entry) {
        auto* item = new QListWidgetItem(EntryWord(entry), ControlList);
        item->setSizeHint(QSize(0, 16));
    }

    StaticText1 = new QLabel(QCoreApplication::translate("nubi::FormMainUi", "Display Select"), client);
    StaticText1->setObjectName(QStringLiteral("StaticText1"));
    StaticText1->setGeometry(517, 4, 96, 20);
    StaticText1->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    // Place gets no caption because StaticText1 already stands beside the list; its text becomes
    // the accessible name instead.
    SelDisp = List(client, Items(DisplayModeItems));
    Place(SelDisp, "SelDisp", client, {}, {}, {616, 1}, {137, 24});
    SelDisp->setAccessibleName(StaticText1->text());

    SetupSceneButtons(client);

    // Beside the control list, as tall as it is.
    const QRect list = ControlList->geometry();
    for (QWidget** panel : {&PanelCommon, &PanelGroup, &PanelKonb, &PanelPad, &PanelKey}) {
        *panel = new QWidget(client);
        (*panel)->setGeometry(list.left() + list.width() + 5, list.top(), 583, list.height());
        (*panel)->hide();
    }
    PanelCommon->setObjectName(QStringLiteral("PanelCommon"));
    PanelGroup->setObjectName(QStringLiteral("PanelGroup"));
    PanelKonb->setObjectName(QStringLiteral("PanelKonb"));
    PanelPad->setObjectName(QStringLiteral("PanelPad"));
    PanelKey->setObjectName(QStringLiteral("PanelKey"));
    SetupPanels();

    SetupMenu(window);
    SetupTabOrder();
    // Comes after all the widgets are made, because it is handed the whole form and its members
    // have to be filled.
    ApplyWindowColours(*this, QApplication::palette());
    FollowPaletteChanges(*this);
    // The client area is fixed; the window is that plus the menu bar.
    window->layout()->setSizeConstraint(QLayout::SetFixedSize);
    // Applies the constraint at once instead of waiting for the event loop, so the window has its
    // final size when this method returns.
    window->layout()->activate();
}

void FormMainUi::SetupPicture(QWidget* client) {
    Image1 = new QLabel(client);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setGeometry(ToQRect(PictureFrame));
    // Stretches the picture to the label's frame, whatever resolution the pixmap has.
    Image1->setScaledContents(true);

    // A frame lying over the picture. It is unfilled, so what is beneath stays visible, and it
    // lets mouse events through to the widgets under it.
    Panel2 = new QFrame(client);
    Panel2->setObjectName(QStringLiteral("Panel2"));
    Panel2->setFrameStyle(QFrame::Box | QFrame::Raised);
    Panel2->setLineWidth(1);
    Panel2->setAutoFillBackground(false);
    Panel2->setAttribute(Qt::WA_TransparentForMouseEvents);
    Panel2->setGeometry(7, 224, 50, 50);

    // The backdrop of the control list and the property panels. It must be made before them, or it
    // would cover them.
    Shape1 = new RoundedShape(client);
    Shape1->setObjectName(QStringLiteral("Shape1"));
    Shape1->setGeometry(25, 333, 742, 209);

    Label2 = new QLabel(QCoreApplication::translate("nubi::FormMainUi", "CONTROL"), client);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->setGeometry(46, 334, 100, 23);
    QFont times(QStringLiteral("Times New Roman"));
    times.setPixelSize(20);
    times.setBold(true);
    Label2->setFont(times);
}

void FormMainUi::SetupCaptions(QWidget* client) {
    // Index i ties together CaptionRects, the object name and the spans in the header: 0 to 3 are
    // groups, 4 to 7 knobs, 8 to 11 sliders, 12 to 19 pads and 20 to 44 keys. So i = 0 is Label31
    // and i = 44 is Label75. Reordering CaptionRects would move labels into the wrong span.
    for (int i = 0; i < OverlayLabelCount; ++i) {
        const CaptionRect& place = CaptionRects[i];
        auto* caption = new OverlayCaption(client);
        caption->setObjectName(QStringLiteral("Label%1").arg(31 + i));
        caption->setGeometry(place.left, place.top, place.width, place.height);
        SetColour(caption, QPalette::WindowText, IsLime(place.kind) ? QColor(0, 255, 0) : QColor(Qt::black));
        caption->SetCaption(caption->objectName());
        // Entry 0 of the control list has no label on the picture, hence the shift by one: Label31
        // gets the word of entry 1.
        caption->SetSubject(EntryWord(i + 1));
        OverlayLabels[i] = caption;
    }
}

void FormMainUi::SetupSceneButtons(QWidget* client) {
    Panel1 = new QWidget(client);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    // Four frames at steps of 90, the last one 91 wide, make 3 * 90 + 91 = 361.
    Panel1->setGeometry(43, 0, 361, 27);
    Panel1->setAutoFillBackground(true);

    SceneGroup = new QButtonGroup(Panel1);
    SceneGroup->setExclusive(true);
    // Addresses of the members, so that the loops can fill them by index. The frames' names start
    // at Shape2, which is why their number is n + 2.
    std::array<QFrame**, SceneCount> shapes{&Shape2, &Shape3, &Shape4, &Shape5};
    std::array<SceneButton**, SceneCount> buttons{&SceneButton1, &SceneButton2, &SceneButton3, &SceneButton4};
    // All the frames are made before the first button, so that each button lies above its own
    // frame and its neighbour's. A frame is 91 wide at a step of 90, so adjoining frames share one
    // border line.
    for (int n = 0; n < SceneCount; ++n) {
        auto* shape = new QFrame(Panel1);
        shape->setObjectName(QStringLiteral("Shape%1").arg(n + 2));
        shape->setFrameStyle(QFrame::Box | QFrame::Plain);
        shape->setLineWidth(1);
        shape->setAutoFillBackground(true);
        shape->setGeometry(90 * n, 0, 91, 27);
        *shapes[n] = shape;
    }
    for (int n = 0; n < SceneCount; ++n) {
        auto* button = new SceneButton(Panel1);
        button->setObjectName(QStringLiteral("SceneButton%1").arg(n + 1));
        button->setText(QStringLiteral("SCENE%1").arg(n + 1));
        // One pixel in from the frame on each side, which leaves the border visible around the
        // button.
        button->setGeometry(1 + 90 * n, 1, 89, 25);
        // The group's id is the scene number, 1 to 4, not the array index.
        SceneGroup->addButton(button, n + 1);
        *buttons[n] = button;
        SceneButtons[n] = button;
    }
    // An exclusive group keeps one button checked once one has been, but it does not pick the
    // first by itself.
    SceneButton1->setChecked(true);
    for (int n = 0; n < SceneCount; ++n) {
        auto* shortcut = new QAction(QCoreApplication::translate("nubi::FormMainUi", "Scene %1").arg(n + 1), client);
        shortcut->setObjectName(QStringLiteral("SceneShortcut%1").arg(n + 1));
        // The key codes of the digits follow one another, so n = 3 gives Key_4. The shortcut works
        // only after SetupMenu has added the action to the window.
        shortcut->setShortcut(QKeySequence(Qt::CTRL | static_cast<Qt::Key>(Qt::Key_1 + n)));
        shortcut->setShortcutContext(Qt::WindowShortcut);
        SceneShortcuts[n] = shortcut;
    }
}

void FormMainUi::SetupPanels() {
    // The scene name is no number; it leads the common panel.
    EditSceneName = Place(new TextField, "EditSceneName", PanelCommon, SceneWord(SceneNameCaption), {51, 12}, {136, 8});
    // As much as the device holds, and only what it can show.
    EditSceneName->setMaxLength(SceneNameCapacity);
    EditSceneName->SetPrintableAsciiOnly();
    EditSceneName->SetText(QStringLiteral("SCENE1"));

    for (const PanelRows& panel : PanelTable()) {
        for (const PanelEditor& row : panel.editors) {
            // The variant holds one of three pointer-to-member types, and visit calls the lambda
            // with the actual one. For a list, this->*member is a DropDownList*&; stripping the
            // reference and then the pointer leaves the class that MakeEditor needs. The row order
            // becomes the order of the panel's children, which SetupTabOrder follows.
            std::visit(
                [&](auto member) {
                    using Widget = std::remove_pointer_t<std::remove_reference_t<decltype(this->*member)>>;
                    this->*member = MakeEditor<Widget>(this->*panel.panel, row);
                },
                row.editor);
        }
    }
    EditBendSpeed->SetValue(1);

    // The pad number is a TextField, so it gets none of what Number gives a field. The cursor,
    // first text, step button and range are added by hand here.
    const SettingInfo& padNumber = SettingOf(FieldId::PadCCNumber);
    EditPadCCNumber->setCursor(Qt::SizeVerCursor);
    EditPadCCNumber->SetText(QStringLiteral("0"));
    // The text field is 124 wide and ends at 260; the button overlaps it by a pixel and ends at
    // 280, so the pair is about as wide as a normal editor, which ends at 281.
    RxSpinButton1 = Place(new SpinButton, "RxSpinButton1", PanelPad, {}, {}, {259, 41}, {21, 23});
    RxSpinButton1->SetBuddy(EditPadCCNumber);
    RxSpinButton1->setAccessibleName(
        QCoreApplication::translate("nubi::FormMainUi", "Step %1").arg(SceneWord(padNumber.Caption)));
    PadNumberInput = new IntegerInput(padNumber.Minimum, padNumber.Maximum, EditPadCCNumber);
    // Beside the three colour lists, as tall as they reach.
    PadColourSwatch = Place(new ColourSwatch, "PadColourSwatch", PanelPad, {}, {}, {545, 72}, {28, 90});
    PadColourSwatch->setAccessibleName(QCoreApplication::translate("nubi::FormMainUi", "Pad colour"));
    // The left column's free fifth row: the button where a caption would stand, the palette as wide as an editor.
    PadColourChoose = Place(new QPushButton(QCoreApplication::translate("nubi::FormMainUi", "Choose…")),
                            "PadColourChoose", PanelPad, {}, {}, {56, 136}, {75, 24});
    PadColourChoose->setToolTip(
        QCoreApplication::translate("nubi::FormMainUi", "Picks the pad's colour in the colour dialog."));
    PadColourChoose->setAccessibleName(QCoreApplication::translate("nubi::FormMainUi", "Choose pad colour"));
    PadColourPalette = Place(new PadPalette, "PadColourPalette", PanelPad, {}, {}, {136, 136}, {145, 24});
    PadColourPalette->setToolTip(QCoreApplication::translate("nubi::FormMainUi", "Colours the pads light in well."));
}

void FormMainUi::SetupMenu(QMainWindow* window) {
    QMenuBar* menu = window->menuBar();
    menu->setObjectName(QStringLiteral("MainMenu1"));
    // Without a font of its own the menu bar would take the window's Arial.
    menu->setFont(SystemFont("QMenuBar"));

    // One menu entry: the member that receives the action, its object name, its caption and its
    // shortcut. A null caption stands for a separator.
    struct Item {
        QAction** action;
        const char* name;
        const char* caption;
        QKeySequence shortcut;
    };
    // Titles and captions arrive untranslated. QT_TRANSLATE_NOOP only marks them for the
    // translation tools, and the lookup happens in here, so a translator has to be installed
    // before SetupUi runs.
    const auto addMenu = [&](QMenu** target, const char* name, const char* title, std::initializer_list<Item> items) {
        QMenu* submenu = menu->addMenu(QCoreApplication::translate("nubi::FormMainUi", title));
        submenu->setObjectName(QLatin1String(name));
        submenu->setFont(SystemFont("QMenu"));
        for (const Item& item : items) {
            if (!item.caption) {  // a separator
                *item.action = submenu->addSeparator();
                (*item.action)->setObjectName(QLatin1String(item.name));
                continue;
            }
            QAction* action = submenu->addAction(QCoreApplication::translate("nubi::FormMainUi", item.caption));
            action->setObjectName(QLatin1String(item.name));
            action->setShortcut(item.shortcut);
            action->setShortcutContext(Qt::WindowShortcut);
            window->addAction(action);  // shortcuts work while the menu is closed
            *item.action = action;
        }
        *target = submenu;
    };
    // The ampersand marks each caption's access key.
    addMenu(&File1, "File1", QT_TRANSLATE_NOOP("nubi::FormMainUi", "&File"),
            {{&New1, "New1", QT_TRANSLATE_NOOP("nubi::FormMainUi", "&New"), QKeySequence(Qt::CTRL | Qt::Key_N)},
             {&Open1, "Open1", QT_TRANSLATE_NOOP("nubi::FormMainUi", "&Open"), QKeySequence(Qt::CTRL | Qt::Key_O)},
             {&Save1, "Save1", QT_TRANSLATE_NOOP("nubi::FormMainUi", "&Save"), QKeySequence(Qt::CTRL | Qt::Key_S)},
             {&Saveas1, "Saveas1", QT_TRANSLATE_NOOP("nubi::FormMainUi", "Save &as"),
              QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_S)},
             {&N1, "N1", nullptr, {}},
             {&Quit1, "Quit1", QT_TRANSLATE_NOOP("nubi::FormMainUi", "&Quit"), QKeySequence(Qt::CTRL | Qt::Key_Q)}});
    QAction* separator = nullptr;
    QAction* separator2 = nullptr;
    addMenu(&Edit1, "Edit1", QT_TRANSLATE_NOOP("nubi::FormMainUi", "&Edit"),
            {{&Undo1, "Undo1", QT_TRANSLATE_NOOP("nubi::FormMainUi", "&Undo"), QKeySequence(Qt::CTRL | Qt::Key_Z)},
             {&Redo1, "Redo1", QT_TRANSLATE_NOOP("nubi::FormMainUi", "&Redo"),
              QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)},
             {&N2, "N2", nullptr, {}},
             {&Copy1, "Copy1", QT_TRANSLATE_NOOP("nubi::FormMainUi", "&Copy"), QKeySequence(Qt::CTRL | Qt::Key_C)},
             {&Peast1, "Peast1", QT_TRANSLATE_NOOP("nubi::FormMainUi", "&Paste"), QKeySequence(Qt::CTRL | Qt::Key_V)},
             {&separator, "N3", nullptr, {}},
             {&CopyScene1, "CopyScene1", QT_TRANSLATE_NOOP("nubi::FormMainUi", "Copy &Scene"),
              QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C)},
             {&PasteScene1, "PasteScene1", QT_TRANSLATE_NOOP("nubi::FormMainUi", "Paste Sc&ene"),
              QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_V)},
             {&SwapScenes1, "SwapScenes1", QT_TRANSLATE_NOOP("nubi::FormMainUi", "S&wap Scenes…"), {}},
             {&separator2, "N5", nullptr, {}},
             {&CheckMappings1, "CheckMappings1", QT_TRANSLATE_NOOP("nubi::FormMainUi", "Check &Mappings…"), {}}});
    // setShortcuts replaces the whole list, so the first shortcut is read back and put in front.
    // The menu shows the first one, Ctrl+Shift+Z; Ctrl+Y works as well.
    Redo1->setShortcuts({Redo1->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Y)});
    for (QAction* action : {Undo1, Redo1}) action->setEnabled(false);  // until there is a step
    addMenu(&View1, "View1", QT_TRANSLATE_NOOP("nubi::FormMainUi", "&View"),
            {{&SceneLibrary1, "SceneLibrary1", QT_TRANSLATE_NOOP("nubi::FormMainUi", "Scene &Library"),
              QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_L)}});
    addMenu(&Comminucation1, "Comminucation1", QT_TRANSLATE_NOOP("nubi::FormMainUi", "&Communication"),
            {{&ReadSceneData1, "ReadSceneData1", QT_TRANSLATE_NOOP("nubi::FormMainUi", "&Read Scene Data"),
              QKeySequence(Qt::CTRL | Qt::Key_L)},
             {&SendSceneData1, "SendSceneData1", QT_TRANSLATE_NOOP("nubi::FormMainUi", "&Send Scene Data"),
              QKeySequence(Qt::CTRL | Qt::Key_T)},
             {&separator, "N4", nullptr, {}},
             {&CompareWithDevice1, "CompareWithDevice1", QT_TRANSLATE_NOOP("nubi::FormMainUi", "Compare with &Device"),
              QKeySequence(Qt::CTRL | Qt::Key_D)},
             {&VerifyAfterSend1, "VerifyAfterSend1", QT_TRANSLATE_NOOP("nubi::FormMainUi", "&Verify After Send"), {}},
             {&separator2, "N6", nullptr, {}},
             {&FollowDevice1, "FollowDevice1", QT_TRANSLATE_NOOP("nubi::FormMainUi", "&Follow Device"), {}},
             {&MIDIMonitor1, "MIDIMonitor1", QT_TRANSLATE_NOOP("nubi::FormMainUi", "&MIDI Monitor"), {}}});
    FollowDevice1->setCheckable(true);
    addMenu(&Help1, "Help1", QT_TRANSLATE_NOOP("nubi::FormMainUi", "&Help"),
            {{&GettingStarted1, "GettingStarted1", QT_TRANSLATE_NOOP("nubi::FormMainUi", "&Getting Started"),
              QKeySequence(Qt::Key_F1)},
             {&About1, "About1", QT_TRANSLATE_NOOP("nubi::FormMainUi", "&About"),
              QKeySequence(AboutModifier | Qt::Key_H)}});
    // These actions stand in no menu. Adding them to the window is what makes their shortcuts
    // work, and it needs SetupSceneButtons to have run.
    for (QAction* shortcut : SceneShortcuts) window->addAction(shortcut);

    PasteScene1->setEnabled(false);  // until a scene is copied
    VerifyAfterSend1->setCheckable(true);
    // On from the start, while Follow Device starts off.
    VerifyAfterSend1->setChecked(true);

    // In the File menu beside the items they belong with, not at its end before Quit.
    OpenRecent1 = new QMenu(QCoreApplication::translate("nubi::FormMainUi", "Open &Recent"), File1);
    OpenRecent1->setObjectName(QStringLiteral("OpenRecent1"));
    OpenRecent1->setFont(SystemFont("QMenu"));
    // Inserted before Save, which puts it right after Open.
    File1->insertMenu(Save1, OpenRecent1);
    CompareWithFile1 = new QAction(QCoreApplication::translate("nubi::FormMainUi", "Compare with &File…"), window);
    CompareWithFile1->setObjectName(QStringLiteral("CompareWithFile1"));
    // Goes before the separator N1 and so right after Save as. It has no shortcut and therefore
    // needs no adding to the window.
    File1->insertAction(N1, CompareWithFile1);
}

// The order runs from the control list through the panels' editors to the display list and the
// scene buttons. Hidden panels are chained too, since Qt passes over hidden widgets when the user
// tabs.
void FormMainUi::SetupTabOrder() {
    QWidget* previous = ControlList;
    const auto chain = [&previous](QWidget* next) {
        // Returns before previous moves on, so the next widget is linked to the last one that
        // takes focus.
        if (next->focusPolicy() == Qt::NoFocus) return;
        QWidget::setTabOrder(previous, next);
        previous = next;
    };
    for (QWidget* panel : Panels()) {
        // Children come in the order they were added to the panel, so a new editor takes its tab
        // place from where SetupPanels makes it. Looking at direct children only leaves out the
        // inner parts of compound widgets.
        for (QWidget* editor : panel->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            // The captions are children of the panel as well and have to be passed over.
            if (!qobject_cast<QLabel*>(editor)) chain(editor);
        }
    }
    chain(SelDisp);
    for (SceneButton* button : SceneButtons) chain(button);
}

}  // namespace nubi
