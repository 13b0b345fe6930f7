/*
 * Checks that restoreOrder puts the names found in the reference list first, in that list's order,
 * and the others after them in the order the store gave.
 */
#include <restore_order.h>

#include <gtest/gtest.h>

namespace kestrova::settings {
namespace {

using Names = std::vector<std::u16string>;
const Names kStored{u"Left", u"Top", u"RadioGroup1.ItemIndex", u"eDia.text", u"eOffset.text", u"eWidth.text"};

TEST(RestoreOrder, AStoreInWritingOrderStaysAsItIs) { EXPECT_EQ(restoreOrder(kStored, kStored), kStored); }

TEST(RestoreOrder, AnAlphabeticalListingStillAppliesTheUnitBeforeTheTexts)
{
    const Names alphabetical{u"eDia.text", u"eOffset.text", u"eWidth.text", u"Left", u"RadioGroup1.ItemIndex", u"Top"};
    EXPECT_EQ(restoreOrder(alphabetical, kStored), kStored);
}

TEST(RestoreOrder, NamesTheListDoesNotHoldFollowInTheStoresOrder)
{
    const Names listed{u"Width", u"eDia.text", u"", u"RadioGroup1.ItemIndex", u"Height"};
    // RadioGroup1.ItemIndex stands third and eDia.text fourth in kStored, so they lead in that
    // order; Width, the empty name and Height keep their relative places behind them.
    const Names expected{u"RadioGroup1.ItemIndex", u"eDia.text", u"Width", u"", u"Height"};
    EXPECT_EQ(restoreOrder(listed, kStored), expected);
}

TEST(RestoreOrder, NamesMatchExactlyAsWritten)
{
    const Names listed{u"EDIA.TEXT", u"radiogroup1.itemindex"};
    EXPECT_EQ(restoreOrder(listed, kStored), listed);
}

} // namespace
} // namespace kestrova::settings
