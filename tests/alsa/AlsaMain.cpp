// Outside the virtual machine the whole program is skipped, with the reason.
#include "tests/alsa/AlsaTestSupport.h"

#include <gtest/gtest.h>

#include <iostream>

int main(int argc, char** argv) {
    if (!nubi::alsatest::InsideVm()) {
        std::cout << "Skipped: " << nubi::alsatest::SkipReason << ".\n";
        return 77;
    }
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
