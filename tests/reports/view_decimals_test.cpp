// SPDX-License-Identifier: GPL-3.0-or-later
#include "reports/view_decimals.h"

#include <set>

#include <gtest/gtest.h>

namespace kolmar::test {
namespace {

TEST(ViewDecimals, EveryValueHasOneFormUnderItsOwnName)
{
    std::set<std::string> names;
    for (const ViewDecimals& d : viewDecimalsTable()) {
        EXPECT_TRUE(names.insert(d.name).second) << d.name;
        ASSERT_EQ(viewDecimalsNamed(d.name), &d);
        EXPECT_EQ(viewForm(d.value).digits, d.form.digits);
    }
    EXPECT_EQ(viewDecimalsNamed("no such value"), nullptr);
    const struct {
        const char* name;
        NumberForm form;
    } expected[] = {
        {"l(x)", decimalsForm(4)},   {"m(x)", decimalsForm(4)},   {"l(x)m(x)", decimalsForm(4)},
        {"f(x,j)", decimalsForm(4)}, {"e(x,j)", decimalsForm(4)}, {"v(x,j)", decimalsForm(4)},
        {"a(x,j)", significantForm(4)}, {"psi", decimalsForm(4)}, {"omega", decimalsForm(4)},
        {"ln omega", decimalsForm(4)},  {"bootstrap", decimalsForm(4)},
    };
    for (const auto& e : expected) {
        const ViewDecimals* d = viewDecimalsNamed(e.name);
        ASSERT_NE(d, nullptr) << e.name;
        EXPECT_EQ(d->form.kind, e.form.kind) << e.name;
        EXPECT_EQ(d->form.digits, e.form.digits) << e.name;
    }
}

TEST(ViewDecimals, TheResultBoxesShowPsiRoundedWithTheFullValueBehind)
{
    const ShownNumber psi = shownNumber(15.7022155101297, ViewValue::Psi);
    EXPECT_EQ(psi.shown, "15.7022");
    EXPECT_EQ(psi.full, "15.7022155101297");
    EXPECT_EQ(viewText(2.87765832256737, ViewValue::LnOmega), "2.8777");
    EXPECT_EQ(viewText(0.000123456, ViewValue::Axj), "0.0001235");
    EXPECT_EQ(shownNumber(std::nan(""), ViewValue::Omega).full, "-");
}

} // namespace
} // namespace kolmar::test
