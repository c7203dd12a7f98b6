"""Just enough of the Ogg container (RFC 3533) to take a stream apart and put it together again."""

import struct

# Pattern, version, flags, position, serial number, page number, checksum, number of segments.
PAGE_HEADER = struct.Struct("<4sBBqIIIB")
FIRST_PAGE, LAST_PAGE = 2, 4
FULL_SEGMENT = 255  # A shorter segment ends its packet.
CRC_POLYNOMIAL = 0x104C11DB7

# A fixed serial number gives the same bytes on every run.
SERIAL = 1


def read_packets(data):
    packets, packet, offset = [], b"", 0
    while offset < len(data):
        count = PAGE_HEADER.unpack_from(data, offset)[-1]
        table = offset + PAGE_HEADER.size
        offset = table + count
        for size in data[table:table + count]:
            packet += data[offset:offset + size]
            offset += size
            if size < FULL_SEGMENT:
                packets.append(packet)
                packet = b""
    return packets


def write_pages(pages):
    """Each page is (its packets, the number of frames decoded once they have been read)."""
    data = b""
    for number, (packets, position) in enumerate(pages):
        flags = FIRST_PAGE * (number == 0) | LAST_PAGE * (number == len(pages) - 1)
        table = b"".join(_segment_sizes(packet) for packet in packets)
        body = table + b"".join(packets)
        fields = (b"OggS", 0, flags, position, SERIAL, number)
        checksum = _crc(PAGE_HEADER.pack(*fields, 0, len(table)) + body)
        data += PAGE_HEADER.pack(*fields, checksum, len(table)) + body
    return data


def _segment_sizes(packet):
    full, rest = divmod(len(packet), FULL_SEGMENT)
    return bytes([FULL_SEGMENT] * full + [rest])


def _crc(data):
    crc = 0
    for byte in data:
        crc ^= byte << 24
        for _ in range(8):
            crc = crc << 1 ^ (CRC_POLYNOMIAL if crc >> 31 else 0)
    return crc
