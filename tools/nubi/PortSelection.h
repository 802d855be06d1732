#pragma once

#include "device/MidiSystem.h"

#include <string>
#include <vector>

namespace nubi::cli {

// The system's ports, or only those whose names contain a text, so that
// detection tries just the pairs the user named. It also remembers which
// pair is open, for telling the user where the device answered.
class PortSelection : public MidiSystem {
public:
    PortSelection(MidiSystem& midi, std::string nameContains) : midi_(midi), filter_(std::move(nameContains)) {}

    int OutputCount() override { return Select(true); }
    int InputCount() override { return Select(false); }
    std::string OutputName(int port) override { return NameAt(outputs_, port); }
    std::string InputName(int port) override { return NameAt(inputs_, port); }

    bool OpenOutput(int port) override;
    bool OpenInput(int port, InputCallback callback) override;
    void CloseOutput() override { midi_.CloseOutput(); }
    void CloseInput() override { midi_.CloseInput(); }
    bool IsOutputOpen() const override { return midi_.IsOutputOpen(); }
    bool IsInputOpen() const override { return midi_.IsInputOpen(); }
    bool Send(PackedMessage message) override { return midi_.Send(message); }
    bool Reopen() override { return midi_.Reopen(); }
    bool ListensToMany() const override { return midi_.ListensToMany(); }
    bool OpenListener(int port, InputCallback callback) override;
    void CloseListeners() override { midi_.CloseListeners(); }
    bool Available() const override { return midi_.Available(); }
    std::string SystemName() const override { return midi_.SystemName(); }

    // The names of the pair opened last.
    const std::string& OpenOutputName() const { return openOutput_; }
    const std::string& OpenInputName() const { return openInput_; }

private:
    struct Port {
        int index;  // in the underlying system
        std::string name;
    };
    int Select(bool outputs);
    static std::string NameAt(const std::vector<Port>& ports, int port);

    MidiSystem& midi_;
    std::string filter_;
    std::vector<Port> outputs_;
    std::vector<Port> inputs_;
    std::string openOutput_;
    std::string openInput_;
};

}  // namespace nubi::cli
