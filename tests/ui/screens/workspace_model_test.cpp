#include "ui/screens/workspace/workspace_model.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

using namespace veltrane::ui;

TEST(WorkspaceModel, ToggleReturnsToAccountsWhenTheSectionIsAlreadyShown) {
    WorkspaceModel model;
    EXPECT_EQ(model.section(), WorkspaceSection::Accounts);
    model.toggleSection(WorkspaceSection::Settings);
    EXPECT_EQ(model.section(), WorkspaceSection::Settings);
    model.toggleSection(WorkspaceSection::Settings);
    EXPECT_EQ(model.section(), WorkspaceSection::Accounts) << "pressing settings twice returns to the accounts";
    model.toggleSection(WorkspaceSection::Accounts);
    EXPECT_EQ(model.section(), WorkspaceSection::Accounts);
}

TEST(WorkspaceModel, CompactBelow900) {
    EXPECT_TRUE(isCompactWidth(899));
    EXPECT_TRUE(isCompactWidth(899.5));
    EXPECT_FALSE(isCompactWidth(900));
    EXPECT_FALSE(isCompactWidth(1400));
}

TEST(WorkspaceModel, DraftsArePerAccountAndSignalOnlyRealChanges) {
    WorkspaceModel model;
    QSignalSpy changed(&model, &WorkspaceModel::draftChanged);
    veltrane::RiskLimits a;
    a.maxPositionValue = veltrane::Decimal::fromString("12000");

    EXPECT_FALSE(model.draft("a").has_value());
    model.setDraft("a", a);
    model.setDraft("a", a);  // the same draft again is no change
    ASSERT_EQ(changed.count(), 1);
    EXPECT_EQ(changed.at(0).at(0).toString(), QStringLiteral("a"));
    ASSERT_TRUE(model.draft("a").has_value());
    EXPECT_EQ(*model.draft("a"), a);
    EXPECT_FALSE(model.draft("b").has_value()) << "a draft belongs to one account";

    model.clearDraft("b");  // nothing to clear
    EXPECT_EQ(changed.count(), 1);
    model.clearDraft("a");
    EXPECT_EQ(changed.count(), 2);
    EXPECT_FALSE(model.draft("a").has_value());
}
