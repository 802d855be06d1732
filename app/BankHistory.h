#pragma once

#include "scene/SceneRecord.h"

#include <QString>
#include <QUndoStack>

#include <functional>

namespace nubi {

// Where a step was made: the scene and the control-list entry whose panel
// shows it. -1 leaves the window's scene or entry as it is.
struct StepPlace {
    int scene = -1;
    int entry = -1;
    bool operator==(const StepPlace&) const = default;
};

// The undo history of the scene bank. Each step holds the records it changed,
// before and after; undo and redo put them back and let Show bring the window
// up to date. Selection, scene switches and display modes change no record,
// so they are never steps.
class BankHistory {
public:
    static constexpr int NoTyping = -1;

    struct Hooks {
        // Run after an undo or a redo, with the step's place.
        std::function<void(const StepPlace&)> show = [](const StepPlace&) {};
    };

    BankHistory(SceneDocument& document, Hooks hooks);
    BankHistory(const BankHistory&) = delete;
    BankHistory& operator=(const BankHistory&) = delete;

    // Runs `change` and records what it did to the bank as one step named
    // `name` ("Knob-1 CC Number", "Open"). Nothing is recorded when the bank
    // ends as it was; a change that throws is recorded as far as it got, then
    // the error goes on. A change made while another is recorded, undone or
    // redone belongs to that one. Steps with the same `typing` key (an
    // editor's) and place follow each other into one step until EndTyping.
    // True when a step was recorded or joined.
    bool Record(const QString& name, const std::function<void()>& change, StepPlace place = {}, int typing = NoTyping);

    // Replaces the whole bank as one step.
    bool Apply(const QString& name, const SceneBank& bank, StepPlace place = {});

    // The field edit under way is finished: the next change is a step of its own.
    void EndTyping() { ++session_; }

    // True while a change is recorded, undone or redone.
    bool Busy() const { return busy_ > 0; }

    QUndoStack& Stack() { return stack_; }

private:
    class Step;
    void Restore(const Step& step, bool after);

    SceneDocument& document_;
    Hooks hooks_;
    QUndoStack stack_;
    int busy_ = 0;
    unsigned session_ = 0;
};

}  // namespace nubi
