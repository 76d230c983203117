// Test helper: data lists made from literal values, all deleted again after each test.
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

#include "data_list.h"

class ListTest : public ::testing::Test {
  protected:
    void TearDown() override { DeleteAllDataLists(); }

    static TDataList* List(const std::string& name, std::initializer_list<long double> values) {
        TDataList* list = NewDataList(name);
        for (long double v : values) list->Add(v);
        return list;
    }
};
