/*
 * Checks the rule that a class registry pairs one class with one name. Each test fills a local
 * ClassRegistry, so nothing leaks into the shared one, and registrationError turns a refused add
 * into text that can be searched. After a refusal the tests also look at the registry, which must
 * still hold what it held before.
 */
#include "engine/core/Behaviour.h"
#include "engine/core/Reflection.h"
#include <gtest/gtest.h>
#include <stdexcept>

using namespace engine;

namespace {

// This class and RegistryBell are empty on purpose: only their being different types matters.
class RegistryLantern : public Behaviour {
public:
    static void describe(ClassBuilder<RegistryLantern>&) {}
};

class RegistryBell : public Behaviour {
public:
    static void describe(ClassBuilder<RegistryBell>&) {}
};

// The message of the error that registering throws, or "" when it throws none.
template <class Register>
std::string registrationError(Register&& registerClasses) {
    try {
        // Only std::logic_error counts as a refusal; any other exception passes through and fails
        // the test.
        registerClasses();
    } catch (const std::logic_error& e) {
        return e.what();
    }
    return "";
}

TEST(ClassRegistryTest, TwoClassesUnderOneNameAreRefused) {
    ClassRegistry registry;
    registry.add<RegistryLantern>("Lantern");
    const std::string error = registrationError([&] { registry.add<RegistryBell>("Lantern"); });
    EXPECT_NE(error.find("\"Lantern\""), std::string::npos) << "the error names the clash: " << error;
    EXPECT_EQ(registry.all().size(), 1u);
    // Creates an object through the surviving entry and compares its class info by pointer, which
    // shows that "Lantern" still makes objects tied to that entry.
    EXPECT_EQ(registry.find("Lantern")->create()->classInfo(), registry.find("Lantern"));
}

TEST(ClassRegistryTest, ASecondNameForOneClassIsRefused) {
    ClassRegistry registry;
    registry.add<RegistryLantern>("Lantern");
    const std::string error = registrationError([&] { registry.add<RegistryLantern>("Lamp"); });
    EXPECT_NE(error.find("\"Lantern\""), std::string::npos) << error;
    EXPECT_NE(error.find("\"Lamp\""), std::string::npos) << error;
    EXPECT_EQ(registry.find("Lamp"), nullptr);
}

TEST(ClassRegistryTest, ListingAClassAgainUnderItsOwnNameChangesNothing) {
    ClassRegistry registry;
    registry.add<RegistryLantern>("Lantern");
    registry.add<RegistryBell>("Bell");
    EXPECT_EQ(registrationError([&] { registry.add<RegistryLantern>("Lantern"); }), "");
    EXPECT_EQ(registry.all().size(), 2u);
}

}  // namespace
