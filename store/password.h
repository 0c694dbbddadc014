#pragma once
// Passwords are kept only as salted one-way hashes (yescrypt, "$y$..."), in the
// standard string form of crypt(3). A stored value that is not such a hash is
// a password an older player file kept in the clear.

#include <string>

// True when `stored` has the form of a yescrypt hash.
bool IsPasswordHash(const std::string& stored);

// Hashes `clear` with a fresh salt from the system's randomness. Always hashes,
// even a text that looks like a hash. False (and `hash` left empty) when the
// hashing library fails; the failure is logged without the password.
bool HashPassword(const std::string& clear, std::string& hash);

// Whether `typed` matches `stored` (a hash, or an older clear password compared
// in constant time). An empty stored password never matches.
bool PasswordMatches(const std::string& stored, const std::string& typed);

// Login's check on the slot's stored password: like PasswordMatches, and when
// an older clear password matched, `stored` is replaced by its hash at once so
// the clear text never reaches the next save.
bool CheckPassword(std::string& stored, const std::string& typed);

// The form the player file keeps: a hash stays as it is, anything else is
// hashed. False when hashing failed (`out` then empty).
bool PasswordForFile(const std::string& stored, std::string& out);
