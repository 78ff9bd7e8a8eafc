% ASME VIII-1 UHX-15 and Appendix A tube-to-tubesheet joint loads of the
% stationary tubesheet, load cases 1 to 4: the joint load Wt = pi tt
% (dt - tt) max |sigma,t| against the allowable loads of the joint's type
% without and with a qualification test, the load factor and f fr At St
% ('-' where no load); then for the governing case every type of Table A-2
% with fr and Lmax, '>' at the joint's own row (the title names its type
% and row); '*' marks an allowable the largest load exceeds.


 TUBE-TO-TUBESHEET JOINT LOADS - {
 Loads in {
 Load case   1       2       3       4
 Wt..........{       {       {       {
 Lmax........{       {       {       {
 Lmax, test..{       {       {       {
 factor f....{       {       {       {
 f fr At St..{       {       {       {
 {                                {
 Row   fr    Lmax, untested       fr    Lmax, tested
{ 1   {      {              {     {      {              {
{ 2   {      {              {     {      {              {
{ 3   {      {              {     {      {              {
{ 4   {      {              {     {      {              {
{ 5   {      {              {     {      {              {
{ 6   {      {              {     {      {              {
{ 7   {      {              {     {      {              {
{ 8   {      {              {     {      {              {
{ 9   {      {              {     {      {              {
{10   {      {              {     {      {              {
 > the joint's own row; * an allowable the largest load exceeds
