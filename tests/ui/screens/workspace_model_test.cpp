#include "ui/screens/workspace/workspace_model.h"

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
