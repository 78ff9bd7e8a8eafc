% ASME VIII-1 UHX-15 and Appendix A tube-to-tubesheet joint of a fixed
% tubesheet: the joint load Wt of load cases 1 to 8 against the allowable
% joint loads of the joint's row of Table A-2 without (cases 1 to 4) and
% with (cases 5 to 8) a qualification test, the load factor and fr At St;
% then for the governing case every row of Table A-2 with its efficiency
% fr and allowable load, '>' at the joint's own row (the title names its
% type and row); '*' marks an allowable the load exceeds.


 TUBE-TO-TUBESHEET JOINT LOADS - {
 Load case   1       2       3       4       5       6       7       8
 Over limit  {       {       {       {       {       {       {       {
 Loads in {
 Wt .........{       {       {       {       {       {       {       {
 Lmax .......{       {       {       {       {       {       {       {
 Lmax, test..{       {       {       {       {       {       {       {
 factor f ...{       {       {       {       {       {       {       {
 f fr At St .{       {       {       {       {       {       {       {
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
 {
