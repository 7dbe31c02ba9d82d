#!/usr/bin/env bash
# Not written yet.
echo "not written yet"
exit 77
