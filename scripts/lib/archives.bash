# Sourced by the release scripts: archives whose bytes depend only on what
# they hold.

# deterministic_zip FOLDER TOP OUT.zip: the files of FOLDER, under a top
# folder TOP, in name order, every one with the time SOURCE_DATE_EPOCH (the
# zip's times are local times: TZ is UTC), mode 644 (755 for programs), no
# owner or extra fields. Written beside OUT.zip and renamed into place.
deterministic_zip() {
  local folder=$1 top=$2 out=$3 stage
  stage=$(mktemp -d "$(dirname "$out")/.zip-XXXXXX")
  cp -R "$folder" "$stage/$top"
  find "$stage/$top" -type d -exec chmod 755 {} + -o -type f -perm /111 -exec chmod 755 {} + \
    -o -type f -exec chmod 644 {} +
  find "$stage/$top" -exec touch -h -d "@${SOURCE_DATE_EPOCH:?}" {} +
  (cd "$stage" && find "$top" -type f | LC_ALL=C sort | TZ=UTC zip -X -D -q -9 -@ "$stage/out.zip")
  mv -f "$stage/out.zip" "$out"
  rm -rf "$stage"
}
