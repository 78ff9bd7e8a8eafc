% Thick-joint server: column maxima and governing stresses per row code;
% allowable 1.5 S for codes 2 and 3, S_PS for the others.


 GOVERNING STRESSES                        stresses in {
 Column maxima 1-5 .. {         {         {         {         {
 Column maxima 6-10 . {         {         {         {         {
 Code  corroded     new          allowable
  1 .. {            {            {           {
  2 .. {            {            {           {
  3 .. {            {            {           {
  4 .. {            {            {           {
  5 .. {            {            {           {
  6 .. {            {            {           {
  7 .. {            {            {           {
