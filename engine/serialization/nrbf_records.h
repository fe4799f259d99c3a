/*
 * Gives names to the leading byte of each record, so that code emitting a record can put its kind
 * first and its fields after. The values are fixed by the wire format: changing one makes existing
 * streams unreadable.
 */
#pragma once
// Record type codes of the MS-NRBF framing.
#include <cstdint>

namespace Engine::NrbfRecord {

inline constexpr uint8_t Header = 0;
inline constexpr uint8_t ClassWithId = 1;
inline constexpr uint8_t SystemClassWithMembers = 2;
inline constexpr uint8_t ClassWithMembers = 3;
inline constexpr uint8_t SystemClassWithMembersAndTypes = 4;
inline constexpr uint8_t ClassWithMembersAndTypes = 5;
inline constexpr uint8_t BinaryObjectString = 6;
inline constexpr uint8_t BinaryArray = 7;
inline constexpr uint8_t MemberPrimitiveTyped = 8;
inline constexpr uint8_t MemberReference = 9;
inline constexpr uint8_t ObjectNull = 10;
inline constexpr uint8_t MessageEnd = 11;
inline constexpr uint8_t BinaryLibrary = 12;
// Its run length takes one byte, so it covers at most 255 nulls; ObjectNullMultiple stores a
// 32-bit count.
inline constexpr uint8_t ObjectNullMultiple256 = 13;
inline constexpr uint8_t ObjectNullMultiple = 14;
inline constexpr uint8_t ArraySinglePrimitive = 15;
inline constexpr uint8_t ArraySingleObject = 16;
inline constexpr uint8_t ArraySingleString = 17;
inline constexpr uint8_t MethodCall = 21;
inline constexpr uint8_t MethodReturn = 22;

// Largest DateTime tick count (the last tick of year 9999).
inline constexpr int64_t MaxDateTimeTicks = 3155378975999999999;

}  // namespace Engine::NrbfRecord
