/*
 * Tests for password storage. HashPassword makes a salted hash that starts with "$y$", and
 * PasswordMatches compares typed text against a stored hash. CheckPassword also accepts an older
 * clear-text stored password and, on a right guess, replaces it in place with a hash.
 * IsPasswordHash decides which of the two a stored string is, going by its full shape rather than
 * a leading dollar sign. PasswordForFile chooses what the player file keeps: empty stays empty, a
 * hash is kept, and anything else is hashed.
 */
#include <gtest/gtest.h>

#include "store/password.h"

TEST(StorePassword, HashIsSaltedYescryptAndMatches) {
  std::string a, b;
  ASSERT_TRUE(HashPassword("пароль", a));
  ASSERT_TRUE(HashPassword("пароль", b));
  EXPECT_EQ(a.compare(0, 3, "$y$"), 0);
  EXPECT_TRUE(IsPasswordHash(a));
  EXPECT_NE(a, b);  // a fresh salt each time
  // The hash is written as one line of the player file, so it must hold no line break.
  EXPECT_EQ(a.find('\n'), std::string::npos);
  EXPECT_EQ(a.find('\r'), std::string::npos);
  EXPECT_TRUE(PasswordMatches(a, "пароль"));
  EXPECT_TRUE(PasswordMatches(b, "пароль"));
  EXPECT_FALSE(PasswordMatches(a, "пароли"));
  EXPECT_FALSE(PasswordMatches(a, ""));
}

// A typed password shaped like a hash is still hashed rather than stored as it is. The result
// matches that typed text, not the password the lookalike was made from.
TEST(StorePassword, TypedTextThatLooksLikeAHashIsStillHashed) {
  std::string looks_like;
  ASSERT_TRUE(HashPassword("x", looks_like));
  std::string hash;
  ASSERT_TRUE(HashPassword(looks_like, hash));
  EXPECT_NE(hash, looks_like);
  EXPECT_TRUE(PasswordMatches(hash, looks_like));
  EXPECT_FALSE(PasswordMatches(hash, "x"));
}

// An empty stored password rejects every guess, the empty one too, and CheckPassword leaves it
// empty instead of hashing it.
TEST(StorePassword, EmptyStoredPasswordNeverMatches) {
  std::string stored;
  EXPECT_FALSE(PasswordMatches(stored, ""));
  EXPECT_FALSE(PasswordMatches(stored, "abc"));
  EXPECT_FALSE(CheckPassword(stored, ""));
  EXPECT_TRUE(stored.empty());
}

TEST(StorePassword, OlderClearPasswordIsAcceptedAndRehashed) {
  std::string stored = "секрет";
  EXPECT_FALSE(CheckPassword(stored, "секре"));
  EXPECT_FALSE(CheckPassword(stored, "секретт"));
  EXPECT_EQ(stored, "секрет");  // a wrong guess changes nothing
  EXPECT_TRUE(CheckPassword(stored, "секрет"));
  EXPECT_TRUE(IsPasswordHash(stored));
  EXPECT_EQ(stored.find("секрет"), std::string::npos);
  // The same password still works against the new hash.
  std::string again = stored;
  EXPECT_TRUE(CheckPassword(again, "секрет"));
  EXPECT_EQ(again, stored);
}

TEST(StorePassword, WhatTheFileKeeps) {
  std::string out;
  ASSERT_TRUE(PasswordForFile("", out));
  EXPECT_EQ(out, "");
  ASSERT_TRUE(PasswordForFile("qwerty", out));
  EXPECT_TRUE(IsPasswordHash(out));
  EXPECT_TRUE(PasswordMatches(out, "qwerty"));
  std::string kept;
  ASSERT_TRUE(PasswordForFile(out, kept));
  EXPECT_EQ(kept, out);  // a hash is written unchanged
}

// Each case fails the shape check: a bare prefix, a field that is too short, another scheme, plain
// text, or an empty field.
TEST(StorePassword, NotEveryDollarTextIsAHash) {
  const char* cases[] = {"$y$", "$y$j9T$salt$short", "$1$abc$def", "plain",
                         "$y$$salt$"
                         "0123456789012345678901234567890123456789012"};
  for (const char* c : cases) EXPECT_FALSE(IsPasswordHash(c)) << c;
  // A clear password of that shape is compared as a clear password.
  std::string stored = "$y$j9T$salt$short";
  // Because it is not a hash, it is compared as clear text, matches itself, and is then rehashed.
  EXPECT_TRUE(CheckPassword(stored, "$y$j9T$salt$short"));
  EXPECT_TRUE(IsPasswordHash(stored));
}
