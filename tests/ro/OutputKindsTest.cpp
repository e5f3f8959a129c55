/*
 * Builds relay-output elements directly from their FindKind rows and compares the exact class, the
 * reference number and the actuator's number, which have to agree. The rows must have no Fix, so
 * what Create returns is already the finished element. The permeate valves are also checked for
 * their direction.
 */
#include "process/TKroComponentSoftStarter.h"
#include "process/TKroDosingPump.h"
#include "process/TKroPermeateValve.h"
#include "process/TKroReference.h"
#include "ro/TKroRoElementList.h"

#include <gtest/gtest.h>

#include <memory>
#include <typeinfo>

namespace {

// The relay-output rows of the element factory: class and reference code by
// element kind; the actuator carries the same code.
TEST(OutputKinds, EachKindCreatesItsClassWithItsReferenceCode)
{
    // The class is held by reference because std::type_info cannot be copied.
    struct Row {
        uint8_t Eid;
        const std::type_info& Class;
        uint32_t Reference;
    } rows[] = {
        { 30, typeid(TKroCompRelayMonitor), 2103 },
        { 31, typeid(TKroCompRelayMonitor), 2100 },
        { 32, typeid(TKroCompRelayMonitor), 2101 },
        { 33, typeid(TKroPermeateValve), 2102 },
        { 34, typeid(TKroPermeateValve), 2104 },
        { 35, typeid(TKroPermeateValve), 2104 },
        { 40, typeid(TKroComponentSoftStarter), 2113 },
        { 41, typeid(TKroComponentSoftStarter), 2110 },
        { 42, typeid(TKroDosingPump), 2111 },
        { 43, typeid(TKroComponentSoftStarter), 2112 },
        { 50, typeid(TKroAdditionalProgram), 2200 },
    };
    // These kinds can be created from a list that has no hardware behind it.
    TKroRoElementList list(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
    for (const Row& row : rows) {
        const TKroElementKind* kind = TKroRoElementList::FindKind(row.Eid);
        ASSERT_NE(kind, nullptr) << int(row.Eid);
        std::unique_ptr<TKroElement> element(kind->Create(list));
        ASSERT_NE(element, nullptr);
        // The null check has to come first: typeid of a dereferenced null pointer throws.
        EXPECT_EQ(typeid(*element), row.Class) << int(row.Eid);
        EXPECT_EQ(element->ReferenceControl->Number(), row.Reference) << int(row.Eid);
        auto* relay = dynamic_cast<TKroCompRelay*>(element.get());
        ASSERT_NE(relay, nullptr);
        EXPECT_EQ(relay->GetActuator()->Number(), row.Reference) << int(row.Eid);
        EXPECT_EQ(kind->Slot, nullptr);
        EXPECT_EQ(kind->Fix, nullptr);
        EXPECT_FALSE(kind->Installation);
        if (auto* valve = dynamic_cast<TKroPermeateValve*>(element.get())) {
            // Kinds 34 and 35 share code 2104 and are inverted, while 33 with 2102 is not.
            EXPECT_EQ(valve->Inverted, row.Reference == 2104) << int(row.Eid);
        }
    }
}

} // namespace
