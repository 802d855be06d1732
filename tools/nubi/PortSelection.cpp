/*
 * Passes MIDI calls on to another system while numbering the ports by their place in a filtered
 * list. Asking for a count rebuilds that list, so it must come before names are read or ports
 * opened by number. With system ports 0, 1 and 2 and matches at 0 and 2, port 1 here opens index 2
 * there.
 */
#include "tools/nubi/PortSelection.h"

namespace nubi::cli {

int PortSelection::Select(bool outputs) {
    std::vector<Port>& ports = outputs ? outputs_ : inputs_;
    ports.clear();
    const int count = outputs ? midi_.OutputCount() : midi_.InputCount();
    for (int i = 0; i < count; ++i) {
        std::string name = outputs ? midi_.OutputName(i) : midi_.InputName(i);
        // An empty filter is found in every name, so it keeps all ports.
        if (name.find(filter_) != std::string::npos) ports.push_back({i, std::move(name)});
    }
    return static_cast<int>(ports.size());
}

std::string PortSelection::NameAt(const std::vector<Port>& ports, int port) {
    if (port < 0 || port >= static_cast<int>(ports.size())) return {};
    return ports[static_cast<std::size_t>(port)].name;
}

bool PortSelection::OpenOutput(int port) {
    if (port < 0 || port >= static_cast<int>(outputs_.size())) return false;
    const Port& chosen = outputs_[static_cast<std::size_t>(port)];
    if (!midi_.OpenOutput(chosen.index)) return false;
    // Set only after a successful open, and closing does not clear it.
    openOutput_ = chosen.name;
    return true;
}

bool PortSelection::OpenInput(int port, InputCallback callback) {
    if (port < 0 || port >= static_cast<int>(inputs_.size())) return false;
    const Port& chosen = inputs_[static_cast<std::size_t>(port)];
    if (!midi_.OpenInput(chosen.index, std::move(callback))) return false;
    openInput_ = chosen.name;
    return true;
}

bool PortSelection::OpenListener(int port, InputCallback callback) {
    if (port < 0 || port >= static_cast<int>(inputs_.size())) return false;
    return midi_.OpenListener(inputs_[static_cast<std::size_t>(port)].index, std::move(callback));
}

}  // namespace nubi::cli
