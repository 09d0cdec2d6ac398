/*
 * Checks hashing, key derivation and authenticated encryption in two ways: against published
 * vectors with fixed answers, then against a second implementation on the same generated inputs.
 * Names under portable:: are the code being tested; the unqualified counterparts and
 * OpensslPoly1305 supply the answers to compare with. Small helpers bring hex, text and digests to
 * one byte vector type so that results can be compared directly. The generators have fixed seeds,
 * so a failure comes back with the same inputs.
 */
#include "protect/portable_crypto.h"

#include <gtest/gtest.h>

#include <openssl/evp.h>

#include <random>
#include <string>
#include <vector>

#include "protect/age_crypto.h"

// The portable primitives (the Windows build's) against their RFCs' vectors and against libcrypto
// (the Linux build's) on random inputs.
namespace quarvel {
namespace {

using Bytes = std::vector<uint8_t>;

// Takes two digits per byte, so "0b10" gives 11 and 16. An odd last digit is dropped, and stoi
// throws when a pair does not start with a hex digit.
Bytes Hex(std::string_view hex) {
    Bytes bytes;
    for (size_t i = 0; i + 1 < hex.size(); i += 2) bytes.push_back(static_cast<uint8_t>(std::stoi(std::string(hex.substr(i, 2)), nullptr, 16)));
    return bytes;
}
Bytes Text(std::string_view text) { return Bytes(text.begin(), text.end()); }
template <typename Range>
Bytes Of(const Range& range) { return Bytes(range.begin(), range.end()); }

// The generator is taken by reference so that successive calls go on through one sequence. By
// value, message, key and salt would all start with the same bytes.
Bytes Random(std::mt19937& random, size_t length) {
    Bytes bytes(length);
    for (auto& byte : bytes) byte = static_cast<uint8_t>(random());
    return bytes;
}

// 114 bytes: one full 64-byte ChaCha20 block and 50 bytes of a second, so both a whole and a
// partial block are covered.
const std::string kSunscreen =
    "Ladies and Gentlemen of the class of '99: If I could offer you only one tip for the future, sunscreen would be it.";

TEST(PortableCrypto, Sha256MatchesFips180Examples) {
    EXPECT_EQ(Of(portable::Sha256(Text("abc"))), Hex("ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"));
    EXPECT_EQ(Of(portable::Sha256({})), Hex("e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"));
    // This message is 56 bytes long. With the marker byte and the 8-byte length it needs 65, so
    // the padding spills into a second block.
    EXPECT_EQ(Of(portable::Sha256(Text("abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq"))),
              Hex("248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1"));
}

TEST(PortableCrypto, HkdfMatchesRfc5869CaseOne) {
    // The size of the output buffer sets how much is derived. 42 bytes take one whole 32-byte HMAC
    // block and 10 bytes of the next.
    Bytes okm(42);
    const Bytes info = Hex("f0f1f2f3f4f5f6f7f8f9");
    portable::HkdfSha256(Bytes(22, 0x0b), Hex("000102030405060708090a0b0c"), {reinterpret_cast<const char*>(info.data()), info.size()}, okm);
    EXPECT_EQ(okm, Hex("3cb25f25faacd57a90434f64d0362f2a2d2d0a90cf1a5a4c5db02d56ecc4c5bf34007208d5b887185865"));
}

TEST(PortableCrypto, ScryptMatchesRfc7914) {
    Bytes key(64);
    // The numbers are N, r and p, with N given as itself and not as an exponent. Memory grows with
    // 128 x N x r: 2 KiB here, 1 MiB in the second case.
    portable::Scrypt({}, {}, 16, 1, 1, key);
    EXPECT_EQ(key, Hex("77d6576238657b203b19ca42c18a0497f16b4844e3074ae8dfdffa3fede21442fcd0069ded0948f8326a753a0fc81f17e8d3e0fb2e0d3628cf35e20c38d18906"));
    portable::Scrypt(Text("password"), Text("NaCl"), 1024, 8, 16, key);
    EXPECT_EQ(key, Hex("fdbabe1c9d3472007856e7190d01e9fe7c6ad7cbc8237830e77376634b3731622eaf30d92e22a3886ff109279d9830dac727afb94a83ee6d8360cbdfa2cc0640"));
}

TEST(PortableCrypto, ChaCha20AndPoly1305MatchRfc8439) {
    const Bytes key = Hex("000102030405060708090a0b0c0d0e0f101112131415161718191a1b1c1d1e1f");
    const Bytes nonce = Hex("000000000000004a00000000");
    Bytes out(kSunscreen.size());
    portable::ChaCha20(key.data(), 1, nonce.data(), reinterpret_cast<const uint8_t*>(kSunscreen.data()), kSunscreen.size(), out.data());
    EXPECT_EQ(Bytes(out.begin(), out.begin() + 16), Hex("6e2e359a2568f98041ba0728dd0d6981"));

    const Bytes macKey = Hex("85d6be7857556d337f4452fe42d506a80103808afb0db2fd4abff6af4149f51b");
    EXPECT_EQ(Of(portable::Poly1305(macKey.data(), Text("Cryptographic Forum Research Group"))), Hex("a8061dc1305136c6c22b8baf0c0127a9"));
}

TEST(PortableCrypto, AeadMatchesRfc8439Example) {
    const Bytes key = Hex("808182838485868788898a8b8c8d8e8f909192939495969798999a9b9c9d9e9f");
    const Bytes nonce = Hex("070000004041424344454647");
    const Bytes aad = Hex("50515253c0c1c2c3c4c5c6c7");
    // Room for the ciphertext and the 16-byte tag that follows it. Only the first block and the
    // tag are compared below, but the tag is computed over the whole ciphertext.
    Bytes sealed(kSunscreen.size() + 16);
    portable::ChaCha20Poly1305Seal(key.data(), nonce.data(), aad, reinterpret_cast<const uint8_t*>(kSunscreen.data()), kSunscreen.size(), sealed.data());
    EXPECT_EQ(Bytes(sealed.begin(), sealed.begin() + 16), Hex("d31a8d34648e60db7b86afbc53ef7ec2"));
    EXPECT_EQ(Bytes(sealed.end() - 16, sealed.end()), Hex("1ae10b594f09e26a7e902ecbd0600691"));

    Bytes opened(kSunscreen.size());
    ASSERT_TRUE(portable::ChaCha20Poly1305Open(key.data(), nonce.data(), aad, sealed.data(), sealed.size(), opened.data()));
    EXPECT_EQ(opened, Text(kSunscreen));
    // One flipped ciphertext bit must make the opening fail. The buffer still holds the plaintext
    // of the successful call, so the check for zeros proves that a failure clears it.
    sealed[5] ^= 1;
    EXPECT_FALSE(portable::ChaCha20Poly1305Open(key.data(), nonce.data(), aad, sealed.data(), sealed.size(), opened.data()));
    EXPECT_EQ(opened, Bytes(kSunscreen.size(), 0));
}

// Uses EXPECT because ASSERT can't be used in a function that returns a value; the two frees are
// therefore reached even after a failed step.
Bytes OpensslPoly1305(const Bytes& key, const Bytes& message) {
    EVP_MAC* mac = EVP_MAC_fetch(nullptr, "POLY1305", nullptr);
    EVP_MAC_CTX* context = EVP_MAC_CTX_new(mac);
    Bytes tag(16);
    size_t length = 0;
    EXPECT_EQ(EVP_MAC_init(context, key.data(), key.size(), nullptr), 1);
    EXPECT_EQ(EVP_MAC_update(context, message.data(), message.size()), 1);
    EXPECT_EQ(EVP_MAC_final(context, tag.data(), &length, tag.size()), 1);
    EVP_MAC_CTX_free(context);
    EVP_MAC_free(mac);
    return tag;
}

// Lengths around the block sizes (16 for Poly1305, 64 for ChaCha20 and SHA-256) and the keys
// and messages of all ones, which drive Poly1305's accumulator up to its modulus.
TEST(PortableCrypto, AgreesWithLibcryptoOnRandomAndExtremeInputs) {
    std::mt19937 random(34);
    // 55 is the longest message whose SHA-256 padding fits in the same block, and 56 the first
    // that needs another.
    for (const size_t length : {0, 1, 15, 16, 17, 55, 56, 63, 64, 65, 127, 128, 129, 1000, 65536}) {
        SCOPED_TRACE(length);
        const Bytes message = Random(random, length), key = Random(random, 32), salt = Random(random, 16);
        EXPECT_EQ(Of(portable::Sha256(message)), Of(Sha256Of(message)));
        EXPECT_EQ(Of(portable::HmacSha256(message, key)), Of(HmacSha256(message, key)));
        // Ties the derived length to the message's, from 1 to 100 and never 0: length 65 asks for
        // 66 bytes, two HMAC blocks and 2 bytes of a third.
        Bytes ours(length % 100 + 1), theirs(length % 100 + 1);
        portable::HkdfSha256(key, salt, "payload", ours);
        HkdfSha256(key, salt, "payload", theirs);
        EXPECT_EQ(ours, theirs);
        const Bytes allOnes(length, 0xff);
        // Pairs a random key and an all-ones key with a random message and an all-ones one, four
        // combinations for each length.
        for (const Bytes& macKey : {key, Bytes(32, 0xff)}) {
            EXPECT_EQ(Of(portable::Poly1305(macKey.data(), message)), OpensslPoly1305(macKey, message));
            EXPECT_EQ(Of(portable::Poly1305(macKey.data(), allOnes)), OpensslPoly1305(macKey, allOnes));
        }
        const Bytes nonce = Random(random, 12);
        Bytes sealedOurs(length + 16), sealedTheirs(length + 16);
        // The associated data is left empty because the seal it is compared with takes none.
        // Comparing the whole buffers covers ciphertext and tag together.
        portable::ChaCha20Poly1305Seal(key.data(), nonce.data(), {}, message.data(), length, sealedOurs.data());
        ChaChaPoly(key).seal(nonce.data(), message.data(), length, sealedTheirs.data());
        EXPECT_EQ(sealedOurs, sealedTheirs);
    }
}

// The two functions take the cost differently: portable::Scrypt wants N itself, 1 << 10 = 1024,
// and ScryptKey the exponent 10. Passing 10 to both would compare different work factors.
TEST(PortableCrypto, ScryptAgreesWithLibcryptoAtAgesParameters) {
    std::mt19937 random(7);
    const Bytes passphrase = Random(random, 20), salt = Random(random, 44);
    Bytes ours(32), theirs(32);
    portable::Scrypt(passphrase, salt, uint64_t{1} << 10, 8, 1, ours);
    ScryptKey(passphrase, salt, 10, theirs);
    EXPECT_EQ(ours, theirs);
}

}  // namespace
}  // namespace quarvel
