/*
 * Fills a settings store with string, int and float entries, dumps it and compares the whole text,
 * which pins order, type names and escaping together.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "app/SaveDump.h"

namespace kiln_app {
namespace {

TEST(SaveDumpTest, OneSortedLinePerEntryWithTypeAndEscapedText) {
    engine::SettingsStore store;
    store.SetString("b", "tab\there\nnext \\ end");
    store.SetInt("a", -7);
    store.SetFloat("c", 0.1f);
    // Added last but printed first: upper case sorts before lower case in byte order.
    store.SetString("Fac_1_Coin", "1.23456789012346E+17");
    std::ostringstream out;
    DumpSave(store, out);
    EXPECT_EQ(out.str(),
              "Fac_1_Coin\tstring\t1.23456789012346E+17\n"
              "a\tint\t-7\n"
              "b\tstring\ttab\\there\\nnext \\\\ end\n"
              "c\tfloat\t0.1\n");
}

}  // namespace
}  // namespace kiln_app
