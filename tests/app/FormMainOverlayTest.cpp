// The captions in every display mode, on a small scene made for it.
#include "app/FormMainParts.h"
#include "app/widgets/ColourSwatch.h"
#include "tests/app/FormMainFixture.h"

using namespace nubi;
using namespace nubi::testing;

namespace {

// The captions the table below checks, in its column order.
const QStringList Checked{
    QStringLiteral("Label35"),  // knob 1: on, CC 21, U/R 120, L/L 5
    QStringLiteral("Label36"),  // knob 2: off
    QStringLiteral("Label39"),  // slider 1: on, CC 31, U/R 110, L/L 10
    QStringLiteral("Label40"),  // slider 2: off
    QStringLiteral("Label43"),  // pad 1: No Assign
    QStringLiteral("Label44"),  // pad 2: Control Change 36, ON 100, OFF 2, Momentary, channel Global
    QStringLiteral("Label45"),  // pad 3: Note 60, Toggle
    QStringLiteral("Label46"),  // pad 4: Note 130 (no name), channel 20 (no item)
    QStringLiteral("Label47"),  // pad 5: assign type 5, behaviour 1
    QStringLiteral("Label51"),  // key 1: on, CC 60, ON 127, OFF 0, Momentary
    QStringLiteral("Label52"),  // key 2: off
    QStringLiteral("Label53"),  // key 3: on, Toggle
    QStringLiteral("Label54"),  // key 4: on, behaviour 5 (no item)
};

// Arrays count from 0 and pads from 1, so PadCCNumber[1] belongs to pad 2, which is Label44. Some
// values have no item or name (assign type 5, note 130, channel 20, behaviour 5), so that the
// table covers these as well. What is not set here, such as CC 60 of key 1, comes from
// DefaultsFile().
void MakeScene(SceneRecord& r) {
    r.KonbEnable = {1, 0, 1, 1};
    r.SliderEnable = {1, 0, 1, 1};
    r.PadAssignType = {0, 1, 2, 2, 5, 1, 1, 1};
    r.PadCCNumber[1] = 36;
    r.PadCCNumber[2] = 60;
    r.PadCCNumber[3] = 130;
    r.PadMIDICh[1] = 16;
    r.PadMIDICh[3] = 20;
    r.PadBehavior = {1, 0, 1, 0, 1, 0, 0, 0};
    r.KeyAssignType.fill(1);
    r.KeyAssignType[1] = 0;
    r.KeyBehavior[2] = 1;
    r.KeyBehavior[3] = 5;
    // A channel is stored one below its number: 0 shows as "1" and 15 as "16". 16 shows as
    // "Global", and 20 matches no item and gives an empty caption.
    r.MIDICh = {0, 16, 20, 15};
}

}  // namespace

// QtTest runs the private slots as tests, and a slot with a _data twin once for each row of its
// table. Every test starts a window of its own with its own folder, so none depends on what
// another has left behind.
class FormMainOverlayTest : public QObject {
    Q_OBJECT

private slots:
    void modes_data() {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QStringList>("captions");
        const QString dash = QStringLiteral("---");
        // The dash means that the control has no such setting; an empty text means that its value
        // has no item. Pad 1 shows its channel 9 as "10" although it is No Assign, while pad 4
        // with channel 20 stays empty.
        QTest::newRow("0 MIDI Channel") << 0 << QStringList{dash, dash, dash, dash, "10", "Global", "10",
                                                            "",   "10", dash, dash, dash, dash};
        // A knob, slider or key that is off gets the dash, but a pad without assignment is named
        // as such. Type 5 of pad 5 has no name and gives an empty text.
        QTest::newRow("1 Assign Type") << 1
                                       << QStringList{"Enable", dash,   "Enable", dash, "No Assign", "Control Change",
                                                      "Note",   "Note", "",       "CC", dash,        "CC",
                                                      "CC"};
        // A note number is looked up in the names of NotePara.ini, so 60 gives C4. Note 130 lies
        // beyond the 128 names and shows as a number. Pad 5 is neither Control Change nor Note, so
        // it gets the dash.
        QTest::newRow("2 CC/Note Number")
            << 2 << QStringList{"CC#\r21",   dash, "CC#\r31", dash, dash,      "CC#\r36", "Note\rC4",
                                "Note\r130", dash, "CC#\r60", dash, "CC#\r62", "CC#\r63"};
        QTest::newRow("3 Lower/Left Value")
            << 3 << QStringList{"L/L\r5", dash, "L/L\r10", dash, dash, dash, dash, dash, dash, dash, dash, dash, dash};
        QTest::newRow("4 Upper/Right Value") << 4 << QStringList{"U/R\r120", dash, "U/R\r110", dash, dash, dash, dash,
                                                                 dash,       dash, dash,       dash, dash, dash};
        // Pads show six letters of the behaviour and keys four. Pad 5 shows "Toggle" in spite of
        // its unknown type, but pad 1 without assignment gets the dash.
        QTest::newRow("5 Button Behavior")
            << 5 << QStringList{dash,     dash,     dash,   dash, dash,   "Moment", "Toggle",
                                "Moment", "Toggle", "Mome", dash, "Togg", ""};
        // A pad shows this value just when it sends a Control Change, so the two Note pads get the
        // dash. Key 4 keeps its value although its behaviour is unknown.
        QTest::newRow("6 Off Value") << 6 << QStringList{dash, dash, dash,     dash, dash,     "OFF\r2", dash,
                                                         dash, dash, "OFF\r0", dash, "OFF\r0", "OFF\r0"};
        QTest::newRow("7 On Value") << 7 << QStringList{dash, dash, dash,      dash, dash,      "ON\r100", dash,
                                                        dash, dash, "ON\r127", dash, "ON\r127", "ON\r127"};
    }

    void modes() {
        QFETCH(int, mode);
        QFETCH(QStringList, captions);
        StartedWindow window;
        MakeScene(window.Record());
        // MakeScene writes past the editors straight into the record. Marking that state as saved
        // lets Modified() tell at the end whether the choice of a mode changed a setting.
        window->Document().MarkSaved();
        const SceneBank before = window->Document().Bank;
        Ui(*window).SelDisp->SetIndex(mode);
        // The window acts on the activated signal, so the test sends it after setting the index,
        // just as Pick() does.
        emit Ui(*window).SelDisp->activated(mode);
        for (qsizetype c = 0; c < Checked.size(); ++c) QCOMPARE(window.Caption(Checked[c])->Caption(), captions[c]);
        // The group captions show their channel in every mode.
        const QStringList groups{"1", "Global", "", "16"};
        for (int g = 0; g < 4; ++g) QCOMPARE(Ui(*window).GroupLabels[g]->Caption(), groups[g]);
        // Choosing a mode changes no setting.
        QVERIFY(!window->Document().Modified());
        QVERIFY(window->Document().Bank == before);
    }

    void modeOutsideTheTable_data() {
        QTest::addColumn<int>("mode");
        QTest::newRow("-1") << -1;
        QTest::newRow("8") << 8;
    }

    void modeOutsideTheTable() {
        QFETCH(int, mode);
        StartedWindow window;
        // With the default scene knobs 1 and 2 are both on, so both captions now read L/L 5. That
        // is the state an unknown mode has to leave alone.
        window->RefreshOverlay(3);
        MakeScene(window.Record());
        SetName(window->Document().Bank[2], "NEW");
        window->RefreshOverlay(mode);
        QCOMPARE(window.Caption(QStringLiteral("Label35"))->Caption(), QStringLiteral("L/L\r5"));
        // Knob 2 is off by now, so a real redraw in mode 3 would have put the dash here. The old
        // text proves that the control captions were skipped.
        QCOMPARE(window.Caption(QStringLiteral("Label36"))->Caption(), QStringLiteral("L/L\r5"));
        // Group captions and scene buttons do not depend on the mode and are refreshed even so:
        // channel 20 of group 3 empties its caption, and the new name reaches button 2.
        QCOMPARE(Ui(*window).GroupLabels[2]->Caption(), QString());
        QCOMPARE(Ui(*window).SceneButton2->text(), QStringLiteral("NEW"));
    }

    void sceneButtonCaptions() {
        StartedWindow window;
        SetName(window->Document().Bank[1], "R&B");
        SetName(window->Document().Bank[4], "");
        window->Document().CurrentScene = 2;
        window->RefreshOverlay(2);
        QCOMPARE(Ui(*window).SceneButton1->text(), QStringLiteral("R&&B"));  // shown as "R&B", no access key
        QCOMPARE(Ui(*window).SceneButton2->text(), QStringLiteral("SECOND"));
        // Names stand in capitals on the buttons and are cut to 12 characters, so "third scene
        // name" ends with the space after SCENE.
        QCOMPARE(Ui(*window).SceneButton3->text(), QStringLiteral("THIRD SCENE "));
        QCOMPARE(Ui(*window).SceneButton4->text(), QString());
    }

    // Captions are read from the current scene only.
    void currentSceneOnly() {
        StartedWindow window;
        // Bank is indexed by scene number, from 1, whereas the knobs within a scene count from 0.
        window->Document().Bank[2].KonbCCNumber[0] = 99;
        window->RefreshOverlay(2);
        QCOMPARE(window.Caption(QStringLiteral("Label35"))->Caption(), QStringLiteral("CC#\r21"));
        window->Document().CurrentScene = 2;
        window->RefreshOverlay(2);
        QCOMPARE(window.Caption(QStringLiteral("Label35"))->Caption(), QStringLiteral("CC#\r99"));
    }

    // The pads on the picture light in the current scene's colours.
    void padLights() {
        StartedWindow window;
        // The defaults give every pad the same colour, which the start-up must have put on the
        // captions without any selection.
        for (int p = 0; p < 8; ++p) QCOMPARE(Ui(*window).PadLabels[p]->Light(), PadLightColour(10, 20, 30));
        SceneRecord& second = window->Document().Bank[2];
        second.PadCR[0] = 127;
        second.PadCG[0] = 0;
        second.PadCB[0] = 64;
        second.PadCR[7] = 300;  // beyond a level: the brightest
        // The click makes scene 2 current and redraws the lights, so the new levels have to be in
        // the bank before it.
        Ui(*window).SceneButton2->click();
        // Levels run from 0 to 127 and are stretched to 0 to 255: 127 gives 255 and 64 gives 128.
        // In the same way 20 and 30 of pad 8 become 40 and 60.
        QCOMPARE(Ui(*window).PadLabels[0]->Light(), QColor(255, 0, 128));
        QCOMPARE(Ui(*window).PadLabels[7]->Light(), QColor(255, 40, 60));
        QCOMPARE(Ui(*window).PadLabels[1]->Light(), PadLightColour(10, 20, 30));
        // The knob and key captions carry no light.
        QVERIFY(!window.Caption(QStringLiteral("Label35"))->Light().isValid());
        QVERIFY(!window.Caption(QStringLiteral("Label51"))->Light().isValid());
    }

    // The swatch beside the colour lists follows the picks and the pad shown.
    void padSwatch() {
        StartedWindow window;
        window->Document().Bank[1].PadCG[4] = 100;
        // Entry 17 is pad 5, index 4 in the arrays, as the pads begin at entry 13.
        window.Select(17);
        QCOMPARE(Ui(*window).PadColourSwatch->Colour(), PadLightColour(10, 100, 30));
        QVERIFY(Ui(*window).PadColourSwatch->isVisible());
        Pick(Ui(*window).SelPadCR, 127);
        QCOMPARE(Ui(*window).PadColourSwatch->Colour(), PadLightColour(127, 100, 30));
        QCOMPARE(Ui(*window).PadLabels[4]->Light(), PadLightColour(127, 100, 30));
        // The description gives the levels as stored, not the stretched colour values.
        QCOMPARE(Ui(*window).PadColourSwatch->accessibleDescription(), QStringLiteral("Red 127, green 100, blue 30"));
        window.Select(13);
        QCOMPARE(Ui(*window).PadColourSwatch->Colour(), PadLightColour(10, 20, 30));
    }

    // Writing the captions they already show redraws none.
    void unchangedCaptionsStay() {
        StartedWindow window;
        window->RefreshOverlay(2);
        std::vector<int> changes;
        // The counts are taken after a first refresh in mode 2, so the second one has nothing new
        // to write. They follow the order of OverlayLabels, where Label31 has index 0 and Label38
        // index 7.
        for (OverlayCaption* caption : Ui(*window).OverlayLabels) changes.push_back(caption->TextChanges());
        window->RefreshOverlay(2);
        for (int i = 0; i < OverlayLabelCount; ++i) QCOMPARE(Ui(*window).OverlayLabels[i]->TextChanges(), changes[i]);
        // Knob 4 goes from CC 24 to CC 1. Just its own caption, Label38, may count one more
        // change; its neighbour Label37 must not.
        window.Record().KonbCCNumber[3] = 1;
        window->RefreshOverlay(2);
        QCOMPARE(window.Caption(QStringLiteral("Label38"))->TextChanges(), changes[7] + 1);
        QCOMPARE(window.Caption(QStringLiteral("Label37"))->TextChanges(), changes[6]);
    }
};

// QTEST_MAIN sets up the application object that widgets need. The moc file is included below
// because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(FormMainOverlayTest)
#include "FormMainOverlayTest.moc"
